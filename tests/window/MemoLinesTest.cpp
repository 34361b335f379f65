// The memo's line list, the press's way of writing into the text area:
// what Clear and Add leave, empty lines included. Needs no window.

#include <QPlainTextEdit>
#include <QTest>

#include "MemoLines.h"

class TMemoLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void lines_data();
  void lines();
};

void TMemoLinesTest::lines_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("clear");
  QTest::addColumn<QStringList>("added");
  QTest::addColumn<QString>("after");

  QTest::newRow("replaces the text") << "old\ntext" << true << QStringList{"a  ", "b"} << "a  \nb";
  QTest::newRow("empty line first") << "old" << true << QStringList{"", "x"} << "\nx";
  QTest::newRow("two empty lines") << "" << true << QStringList{"", ""} << "\n";
  QTest::newRow("empty line last") << "" << false << QStringList{"x", ""} << "x\n";
  QTest::newRow("adds below what is there") << "old" << false << QStringList{"new"} << "old\nnew";
}

void TMemoLinesTest::lines() {
  QFETCH(QString, before);
  QFETCH(bool, clear);
  QFETCH(QStringList, added);
  QFETCH(QString, after);
  QPlainTextEdit memo(before);
  TMemoLines lines(memo);
  if (clear) lines.Clear();
  for (const QString& line : added) lines.Add(line.toStdString());
  QCOMPARE(memo.toPlainText(), after);
}

QTEST_MAIN(TMemoLinesTest)

#include "MemoLinesTest.moc"
