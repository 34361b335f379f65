// A job's pages as the PDF and the printer get them: a sheet per door,
// then every sheet of its cut list, each numbered out of all; a page that
// cannot be begun stops the job and fails it.

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <optional>
#include <vector>

#include "Job.h"
#include "JobSheets.h"
#include "PdfReadBack.h"
#include "SheetExport.h"
#include "SheetPainter.h"

namespace {

// Doors each 10 taller than the last, so that their stiles, mullions and
// openings are listed apart and the cut list runs long.
door::TJob JobOfDoors(int doors) {
  door::TJob job;
  job.Details.Job = "Order 7";
  for (int i = 0; i < doors; ++i) door::AddDoor(job, {2100 + 10 * i, 1018, 2, 500, 35});
  return job;
}

// The text of each page, its blanks and line breaks made single blanks:
// pdftotext ends every page with a form feed.
QStringList PdfPages(const QString& file) {
  QStringList pages = doortest::PdfText(file).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  for (QString& page : pages) page = page.simplified();
  return pages;
}

// Refuses every page after the first, as a printer that has run out of
// paper or been taken away does.
class TNoPageAfterTheFirst final : public QPdfWriter {
 public:
  using QPdfWriter::QPdfWriter;
  bool newPage() override { return false; }
};

}  // namespace

class TJobPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCutListSheetIsWritten();
  void cutListSheetsCarryTheTitleBlock();
  void pageThatCannotBeBegunFailsTheJob();
  void titledWithTheJobsName();
};

void TJobPagesTest::everyCutListSheetIsWritten() {
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty()) {
    QSKIP(qPrintable(missing));
  }
  const int doors = 20;
  const door::TJob job = JobOfDoors(doors);
  const std::int64_t cutListSheets = door::LayoutJobCutList(job, SheetTextMeasure()).Sheets();
  QVERIFY2(cutListSheets >= 2, "the cut list fits one sheet: too few doors to try the rest");
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("job.pdf"));
  QCOMPARE(WriteJobSheets(file, door::TExportFormat::Pdf, job), std::nullopt);

  const QStringList pages = PdfPages(file);
  const qsizetype total = doors + cutListSheets;
  QVERIFY2(
      pages.size() == total,
      qPrintable(QStringLiteral("%1 pages for %2 doors and %3 sheets of cut list; the last: %4")
                     .arg(pages.size())
                     .arg(doors)
                     .arg(cutListSheets)
                     .arg(pages.isEmpty() ? QString() : pages.last().left(60))));
  for (qsizetype i = 0; i < total; ++i) {
    const QString number = QStringLiteral("sheet %1 of %2").arg(i + 1).arg(total);
    QVERIFY2(pages[i].contains(number),
             qPrintable(QStringLiteral("page %1 does not say \u201C%2\u201D: %3")
                            .arg(i + 1)
                            .arg(number, pages[i].left(200))));
  }
  QVERIFY2(pages.last().contains(QStringLiteral("Cut list of the job: sheet %1 of %1").arg(total)),
           qPrintable(pages.last().left(200)));
}

// Each sheet of the cut list, read back from the PDF, has the job's title
// block: its details, its allowances and the waste, and which sheet it is.
void TJobPagesTest::cutListSheetsCarryTheTitleBlock() {
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty()) {
    QSKIP(qPrintable(missing));
  }
  door::TJob job = JobOfDoors(20);
  job.Details.Customer = "Smith";
  job.Details.DrawnBy = "AB";
  job.Details.Date = "2026-12-24";
  job.Details.Unit = door::TUnit::Mm;
  job.Details.Allowances = {.Joint = 25, .Panel = 8, .Glass = 0};
  job.WastePercent = 10;
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("job.pdf"));
  QCOMPARE(WriteJobSheets(file, door::TExportFormat::Pdf, job), std::nullopt);
  const QStringList pages = PdfPages(file);
  const qsizetype total = pages.size();
  QVERIFY2(total >= 22, "the cut list fits one sheet: too few doors to try the rest");
  for (qsizetype i = 20; i < total; ++i) {
    for (const QString& expected :
         {QStringLiteral("Job Order 7"), QStringLiteral("Customer Smith"),
          QStringLiteral("Sheet Cut list, sheet %1 of %2").arg(i + 1).arg(total),
          QStringLiteral("Drawn by AB"), QStringLiteral("Date 2026-12-24"),
          QStringLiteral("Allowances Joint 25, panel 8, glass 0; waste 10 %"),
          QStringLiteral("Sheet size A4, 210 x 297 mm, portrait"),
          QStringLiteral("Door Sketch " DOORSKETCH_VERSION)}) {
      QVERIFY2(pages[i].contains(expected),
               qPrintable(QStringLiteral("page %1 lacks \u201C%2\u201D: %3")
                              .arg(i + 1)
                              .arg(expected, pages[i].right(400))));
    }
  }
  // The groups' totals with the waste, on the sheets of the list.
  QVERIFY2(pages.join(u' ').contains(QStringLiteral("with 10 % waste")), qPrintable(pages.last()));
}

void TJobPagesTest::pageThatCannotBeBegunFailsTheJob() {
  QBuffer output;
  QVERIFY(output.open(QIODevice::WriteOnly));
  TNoPageAfterTheFirst pdf(&output);
  std::vector<std::int64_t> told;
  const bool painted = PaintJobSheets(pdf, JobOfDoors(2), [&](std::int64_t done, std::int64_t) {
    told.push_back(done);
    return true;
  });
  QVERIFY2(!painted, "a job stopped at its second page reported as painted");
  QCOMPARE(told, std::vector<std::int64_t>{1});
}

// The job's PDF names the job in its title, or where the job has no name
// the file it is in, so that a reader's window says which job it shows.
void TJobPagesTest::titledWithTheJobsName() {
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty()) {
    QSKIP(qPrintable(missing));
  }
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  door::TJob job = JobOfDoors(1);
  job.Details.Job.clear();
  const QString unnamed = folder.filePath(QStringLiteral("order 12.pdf"));
  QVERIFY(!WriteJobSheets(unnamed, door::TExportFormat::Pdf, job));
  QCOMPARE(doortest::PdfTitle(unnamed), QStringLiteral("order 12"));
  job.Details.Job = "Kitchen, Elm Road";
  const QString named = folder.filePath(QStringLiteral("named.pdf"));
  QVERIFY(!WriteJobSheets(named, door::TExportFormat::Pdf, job));
  QCOMPARE(doortest::PdfTitle(named), QStringLiteral("Kitchen, Elm Road"));
}

QTEST_MAIN(TJobPagesTest)

#include "JobPagesTest.moc"
