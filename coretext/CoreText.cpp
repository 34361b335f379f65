/*
 * Joins the core's UTF-8 summary lines into one QString.
 */
#include "CoreText.h"

#include <QStringList>

QString SummaryText(const door::TDoorSummary& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.append(QtText(line));
  return texts.join(u'\n');
}
