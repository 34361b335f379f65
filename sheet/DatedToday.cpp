/*
 * Fills in the date only where it is empty; a given one is kept.
 */
#include "DatedToday.h"

#include <QDate>

#include "CoreText.h"

door::TDrawingDetails DatedToday(door::TDrawingDetails details) {
  if (details.Date.empty()) details.Date = CoreText(QDate::currentDate().toString(Qt::ISODate));
  return details;
}
