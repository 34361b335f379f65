// A wrapped caption keeps a free pixel row between itself and the control
// under it, as a caption keeps a free pixel column before its field: "one
// pixel above the control" is the row it may not take. A caption whose
// lines would end on that row, or below it, widens to its left instead.

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "CaptionClearance.h"
#include "WindowHarness.h"

namespace {

QString Describe(const QRect& rect) {
  return QStringLiteral("rows %1 to %2, columns %3 to %4")
      .arg(rect.top())
      .arg(rect.bottom())
      .arg(rect.left())
      .arg(rect.right());
}

}  // namespace

class TCaptionClearanceTest : public QObject {
  Q_OBJECT

 private slots:
  void rowAboveTheControlStaysFree_data();
  void rowAboveTheControlStaysFree();
};

void TCaptionClearanceTest::rowAboveTheControlStaysFree_data() {
  // Rows left between the caption's two lines, as laid out at its width,
  // and the control under it.
  QTest::addColumn<int>("spareRows");
  QTest::addColumn<bool>("widens");
  QTest::newRow("two rows to spare: two lines") << 2 << false;
  QTest::newRow("exactly the free row: two lines") << 1 << false;
  QTest::newRow("ending right above the control: widens") << 0 << true;
}

void TCaptionClearanceTest::rowAboveTheControlStaysFree() {
  QFETCH(int, spareRows);
  QFETCH(bool, widens);
  doortest::TWrappedCaption wrapped;
  QWidget& panel = wrapped.Panel;
  QLabel& label = wrapped.Label;
  const QFontMetrics metrics = label.fontMetrics();
  // Room for "Mullion height" on a line: the caption takes two.
  const int width = metrics.horizontalAdvance(QStringLiteral("Mullion height")) + 1;
  label.setGeometry(200, 100, width, metrics.height());
  const int twoLinesHigh = label.heightForWidth(width);
  QVERIFY(twoLinesHigh > label.heightForWidth(2 * width));
  QWidget below(&panel);
  below.setGeometry(100, label.y() + twoLinesHigh + spareRows, 300, 30);
  const int right = label.geometry().right();

  KeepCaptionAbove(label, below);

  const QRect caption = CaptionRect(label);
  for (const QRect& taken : {caption, label.geometry()}) {
    QVERIFY2(taken.bottom() <= below.y() - 2,
             qPrintable(Describe(taken) +
                        QStringLiteral(" against the control from row %1").arg(below.y())));
  }
  QCOMPARE(label.geometry().right(), right);
  if (widens) {
    QVERIFY2(label.width() > width, qPrintable(Describe(label.geometry())));
    QVERIFY(label.height() < twoLinesHigh);
  } else {
    QCOMPARE(label.width(), width);
    QCOMPARE(label.height(), twoLinesHigh);
  }
}

QTEST_MAIN(TCaptionClearanceTest)
#include "CaptionClearanceTest.moc"
