// Printing through the real window offscreen: the page a printer gets, the
// print dialog's paper and margins, Cancel, and printers that cannot
// print. PDF pages are read back with poppler's pdftotext and pdftoppm;
// where those are missing (a Windows build) those tests say so and skip.

#include <QDir>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "ExportActions.h"
#include "ExportHarness.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "PdfReadBack.h"
#include "SampleDoors.h"
#include "SheetOnPaper.h"
#include "SheetPages.h"
#include "WindowHarness.h"

namespace {

using doortest::EntryOf;
using doortest::InitialEntry;
using doortest::Press;
using doortest::ShowActive;
using doortest::TModalHandler;

struct TPrintKeyOutcome {
  bool DialogShown;
  QStringList Messages;
};

// Ctrl+P, and Cancel in the print dialog if one comes up; the messages on
// the way answered.
TPrintKeyOutcome PrintKeyThenCancel(TForm1& form) {
  TModalHandler<QPrintDialog> dialog([](QPrintDialog& box) { box.reject(); });
  form.DrawBtn->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
  QTest::qWait(20);
  return {dialog.Handled(), dialog.Messages()};
}

}  // namespace

class TPrintTest : public doortest::TExportFixture {
  Q_OBJECT

 private slots:
  void printToPdfGivesTheSamePage();
  void printDialogCancelled_data() { doortest::SheetDoorRows(); }
  void printDialogCancelled();
  void failedPrint();
  void printingWithNoPrinterSaysSo();
};

// Through QPrinter to a PDF file, as the print dialog's "print to file"
// does: the same page as the saved PDF, pixel for pixel.
void TPrintTest::printToPdfGivesTheSamePage() {
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty()) {
    QSKIP(qPrintable(missing));
  }
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, EntryOf(doortest::kFourSections));
  const QString saved = Folder_->filePath(QStringLiteral("saved.pdf"));
  const QString printed = Folder_->filePath(QStringLiteral("printed.pdf"));
  QVERIFY(form.ExportActions->Save(saved, door::TExportFormat::Pdf));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  printer.setPageLayout(SheetPageLayout(*form.ExportActions->Sheet()));
  QVERIFY(form.ExportActions->PrintOn(printer));

  QCOMPARE(doortest::PdfText(printed), doortest::PdfText(saved));
  const QImage page = doortest::PdfPage(printed, 100);
  QVERIFY(!page.isNull());
  QCOMPARE(page, doortest::PdfPage(saved, 100));
}

// The print dialog comes up with the drawing's own page: its paper, turned
// its way, with its margins. Cancel prints nothing and says nothing.
void TPrintTest::printDialogCancelled() {
#ifdef Q_OS_WIN
  QSKIP("on Windows the print dialog is the system's, out of an offscreen test's reach");
#endif
  QFETCH(door::TDoorSpec, spec);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, EntryOf(spec));
  QPageLayout offered;
  TModalHandler<QPrintDialog> dialog([&](QPrintDialog& box) {
    offered = box.printer()->pageLayout();
    box.reject();
  });
  form.DrawBtn->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
  QVERIFY(dialog.Handled());
  QCOMPARE(dialog.Messages(), QStringList());
  QCOMPARE(doortest::FilesIn(Folder_->path()), QStringList());

  const QSizeF paper = offered.fullRect(QPageLayout::Millimeter).size();
  const QSizeF wanted = doortest::PaperMillimetres(*form.ExportActions->Sheet());
  QVERIFY2(std::abs(paper.width() - wanted.width()) < 0.5 &&
               std::abs(paper.height() - wanted.height()) < 0.5,
           qPrintable(QStringLiteral("%1 x %2 mm").arg(paper.width()).arg(paper.height())));
  const QMarginsF margins = offered.margins(QPageLayout::Millimeter);
  for (const qreal margin : {margins.left(), margins.top(), margins.right(), margins.bottom()}) {
    QVERIFY2(std::abs(margin - 15) < 0.01, qPrintable(QString::number(margin)));
  }
}

// A printer that cannot print says which printer or file it was.
void TPrintTest::failedPrint() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, InitialEntry());
  const QString file = Folder_->filePath(QStringLiteral("missing/door.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  doortest::TMessageCloser messages;
  QVERIFY(!form.ExportActions->PrintOn(printer));
  QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Could not print to \u201C%1\u201D.")
                                             .arg(QDir::toNativeSeparators(file))});
}

// Windows' print dialog opens nothing without a printer; the program says
// why instead, once. (Qt's own dialog, elsewhere, prints to a PDF file
// then: see printDialogCancelled.)
void TPrintTest::printingWithNoPrinterSaysSo() {
#ifndef Q_OS_WIN
  QSKIP("Qt's own print dialog comes up without a printer too");
#endif
  if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has a printer");
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, InitialEntry());
  const TPrintKeyOutcome outcome = PrintKeyThenCancel(form);
  QVERIFY(!outcome.DialogShown);
  QCOMPARE(outcome.Messages,
           QStringList{QStringLiteral("There is no printer to print to. Set one up, or save the "
                                      "drawing as a PDF with Save As.")});
}

int main(int argc, char* argv[]) { return doortest::ExportTestMain<TPrintTest>(argc, argv); }

#include "PrintTest.moc"
