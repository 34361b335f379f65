/*
 * Turns a sheet's plain values into what a reader of the printed page should find, and supplies
 * the table of doors to check it with.
 */
#include "SheetOnPaper.h"

#include <QTest>

#include "CoreText.h"
#include "SampleDoors.h"

namespace doortest {

QSizeF PaperMillimetres(const door::TSheet& sheet) {
  // Sheet sizes are in points, 72 to the inch of 25.4 mm: a side of 144 becomes 50.8.
  return QSizeF(sheet.Width, sheet.Height) / 72 * 25.4;
}

QStringList SheetTexts(const door::TSheet& sheet) {
  QStringList texts;
  for (const auto* list : {&sheet.Drawing.Values, &sheet.CutList.Texts, &sheet.TitleBlock.Texts}) {
    for (const door::TSheetText& text : *list) {
      if (!text.Text.empty()) texts.append(QtText(text.Text));
    }
  }
  return texts;
}

void SheetDoorRows() {
  QTest::addColumn<door::TDoorSpec>("spec");
  QTest::newRow("initial door") << kInitialDoor;
  QTest::newRow("four sections") << kFourSections;
  QTest::newRow("mullion in the border") << kMullionInBorder;
  QTest::newRow("wide door, landscape") << kWideDoor;
}

}  // namespace doortest
