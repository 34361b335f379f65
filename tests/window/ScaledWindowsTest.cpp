// The windows the program opens beside its own, on screens of several
// resolutions (one run per screen, see CMakeLists.txt): each as much
// larger as its text is, so that what it shows reads as it does at
// 96 dpi. The About box keeps its text's width and its folder and
// addresses whole on one line; the Job window shows every column.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "AboutBox.h"
#include "Application.h"
#include "JobLink.h"
#include "JobWindow.h"
#include "MainWindow.h"
#include "WindowHarness.h"

namespace {

// The lines `part` of the label's text runs over, laid out at the label's
// width in its font as the label lays out its rich text; 0 where the text
// does not hold it.
int LinesOf(QLabel& label, const QString& part) {
  QTextDocument document;
  // Measured on the label's screen, not at the application's default dots
  // per inch.
  document.documentLayout()->setPaintDevice(&label);
  document.setDefaultFont(label.font());
  document.setDocumentMargin(0);
  document.setHtml(label.text());
  document.setTextWidth(label.contentsRect().width());
  const QTextCursor found = document.find(part);
  if (found.isNull()) return 0;
  const QTextBlock block = found.block();
  const QTextLayout& layout = *block.layout();
  const int first =
      layout.lineForTextPosition(found.selectionStart() - block.position()).lineNumber();
  const int last =
      layout.lineForTextPosition(found.selectionEnd() - 1 - block.position()).lineNumber();
  return last - first + 1;
}

}  // namespace

class TScaledWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void aboutBoxInProportion();
  void jobWindowShowsEveryColumn();
};

// As wide for its text as at 96 dpi (some 36 text heights), with the
// folder of Qt's licence texts and each address on a line of its own
// rather than broken at a blank or a slash.
void TScaledWindowsTest::aboutBoxInProportion() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  int textWidth = 0;
  int textHeight = 0;
  QStringList broken;
  QStringList parts = {QtLicencePlace()};  // and the box's addresses
  doortest::TMessageCloser closer([&](const QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    textWidth = label->contentsRect().width();
    textHeight = label->fontMetrics().height();
    QTextDocument document;
    document.setHtml(label->text());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().charFormat().isAnchor()) parts.append(fragment.fragment().text());
      }
    }
    for (const QString& part : parts) {
      if (LinesOf(*label, part) != 1) broken.append(part);
    }
  });
  ShowAboutBox(&form);

  QCOMPARE(closer.Messages.size(), 1);
  QVERIFY2(parts.size() >= 2, qPrintable(parts.join(u'\n')));
  QVERIFY2(
      textWidth >= 30 * textHeight,
      qPrintable(QStringLiteral("%1 pixels wide for text %2 high").arg(textWidth).arg(textHeight)));
  QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken: ") + broken.join(u'\n')));
}

// Opened with a door, its first size shows every column of its table
// without scrolling.
void TScaledWindowsTest::jobWindowShowsEveryColumn() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  TJobWindow& job = form.JobLink->Window();
  job.show();
  QVERIFY(QTest::qWaitForWindowExposed(&job));
  auto* table = job.findChild<QTableView*>(QStringLiteral("JobTable"));
  QVERIFY(table);
  QCoreApplication::processEvents();
  const QHeaderView& header = *table->horizontalHeader();
  QVERIFY2(header.length() <= table->viewport()->width(),
           qPrintable(QStringLiteral("columns %1 wide in %2")
                          .arg(header.length())
                          .arg(table->viewport()->width())));
  QVERIFY(!table->horizontalScrollBar()->isVisible());
  QVERIFY(form.screen()->availableGeometry().contains(job.frameGeometry()));
}

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  TScaledWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ScaledWindowsTest.moc"
