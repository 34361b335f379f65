/*
 * Goes by the default QLocale; the UK's imperial system gets A4 too.
 */
#include "LocalePaper.h"

#include <QLocale>

door::TPaper LocalePaper() {
  return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? door::TPaper::Letter
                                                                    : door::TPaper::A4;
}
