// The sheet's text widths, kept for a run of sheets: a width looked up is
// the one the typeface gives, at its own size, whatever has been measured
// or forgotten before.

#include <QFontMetricsF>
#include <QTest>
#include <string>

#include "SheetTextWidths.h"

namespace {

double Measured(const std::string& text, double size) {
  return QFontMetricsF(SheetFont(size)).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace

class TSheetTextWidthsTest : public QObject {
  Q_OBJECT

 private slots:
  void widthIsTheTypefacesOwnAtItsSize_data();
  void widthIsTheTypefacesOwnAtItsSize();
  void widthsForgottenAtTheLimitAreMeasuredAgain();
};

void TSheetTextWidthsTest::widthIsTheTypefacesOwnAtItsSize_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("value") << "2000";
  QTest::newRow("empty") << "";
  QTest::newRow("note with blanks") << "Stiles run through; rails between stiles";
  QTest::newRow("beyond ASCII") << "Tür 1 × 2 ø";
}

void TSheetTextWidthsTest::widthIsTheTypefacesOwnAtItsSize() {
  QFETCH(QString, text);
  const std::string utf8 = text.toStdString();
  TSheetTextWidths widths;
  // Measured, then looked up, at two sizes in turn: each size keeps its own.
  for (int round = 0; round < 2; ++round) {
    for (const double size : {8.0, 6.0, 12.0}) {
      QCOMPARE(widths.Width(utf8, size), Measured(utf8, size));
    }
  }
  if (!utf8.empty()) QVERIFY(widths.Width(utf8, 12) > widths.Width(utf8, 6));
}

void TSheetTextWidthsTest::widthsForgottenAtTheLimitAreMeasuredAgain() {
  TSheetTextWidths widths;
  const std::string first = "D1, 2 off, sheet 1 of 5000";
  QCOMPARE(widths.Width(first, 8), Measured(first, 8));
  for (std::size_t i = 0; i <= TSheetTextWidths::kMostTexts; ++i)
    widths.Width(std::to_string(i), 8);
  QCOMPARE(widths.Width(first, 8), Measured(first, 8));
  QCOMPARE(widths.Width("4096", 8), Measured("4096", 8));
}

QTEST_MAIN(TSheetTextWidthsTest)

#include "SheetTextWidthsTest.moc"
