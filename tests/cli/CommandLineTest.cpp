// The command line: what the arguments ask for (read in the test), and the
// program itself started as a shell would start it, with no display: its
// exit status, what it prints, and the files it writes or leaves alone.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <variant>

#include "CommandLine.h"
#include "JobFile.h"
#include "PdfReadBack.h"

namespace {

// Which of the four commands came out, by its index in TCommand.
enum TKind { ShowWindow, ExportDoor, ExportJob, PrintAndExit };

QStringList Args(const QString& line) {
  return QStringList{QStringLiteral("doorsketch")} + line.split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

Q_DECLARE_METATYPE(TKind)

class TCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void reads_data();
  void reads();
  void exportDoorValuesAsTyped();
  void needsNoDisplay_data();
  void needsNoDisplay();
  void program_data();
  void program();
  void programExportsAJob();

 private:
  QTemporaryDir Dir_;
  QString Job_;
};

void TCommandLineTest::initTestCase() {
  QVERIFY(Dir_.isValid());
  Job_ = Dir_.filePath(QStringLiteral("order.doorjob"));
  door::TJob job;
  job.Doors = {{"D1", 2, {2100, 1018, 2, 500, 35}},
               {"D2", 1, {2000, 900, 1, 400, 30}},
               {"Back", 3, {2100, 1018, 4, 500, 35}}};
  QCOMPARE(jobfile::WriteJobFile(Job_, job), std::nullopt);
}

void TCommandLineTest::reads_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<TKind>("kind");
  QTest::addColumn<int>("status");  // of PrintAndExit
  QTest::addColumn<QString>("firstLine");

  QTest::newRow("job file opens the window") << "order.doorjob" << ShowWindow << 0 << "";
  QTest::newRow("export a door") << "--export a.pdf --width 900" << ExportDoor << 0 << "";
  QTest::newRow("export with =") << "--export=a.SVG" << ExportDoor << 0 << "";
  QTest::newRow("export a job") << "--export a.pdf order.doorjob" << ExportJob << 0 << "";
  QTest::newRow("version") << "--version" << PrintAndExit << 0 << "doorsketch 1.0.0";
  QTest::newRow("help") << "--help" << PrintAndExit << 0
                        << "Usage: doorsketch [options] [FILE.doorjob]";
  QTest::newRow("help with Qt's options")
      << "--help-all" << PrintAndExit << 0 << "Usage: doorsketch [options] [FILE.doorjob]";
  QTest::newRow("unknown option") << "--colour red" << PrintAndExit << 2
                                  << "doorsketch: Unknown option 'colour'.";
  QTest::newRow("missing value") << "--export" << PrintAndExit << 2
                                 << "doorsketch: Missing value after '--export'.";
  QTest::newRow("unknown format") << "--export a.jpg" << PrintAndExit << 2
                                  << "doorsketch: The file to export must end in .pdf, .svg, "
                                     ".png or .csv.";
  QTest::newRow("door value without export")
      << "--width 5" << PrintAndExit << 2 << "doorsketch: --width is taken with --export only.";
  QTest::newRow("two job files") << "a.doorjob b.doorjob" << PrintAndExit << 2
                                 << "doorsketch: Only one job file is taken.";
  QTest::newRow("door value with a job")
      << "--export a.pdf --height 5 a.doorjob" << PrintAndExit << 2
      << "doorsketch: --height is not taken with a job file: "
         "the job has its doors and details.";
  QTest::newRow("sections five") << "--export a.pdf --sections 5" << PrintAndExit << 2
                                 << "doorsketch: --sections must be 1, 2, 3 or 4.";
  QTest::newRow("sections text") << "--export a.pdf --sections two" << PrintAndExit << 2
                                 << "doorsketch: --sections must be 1, 2, 3 or 4.";
  QTest::newRow("unknown unit") << "--export a.pdf --unit ft" << PrintAndExit << 2
                                << "doorsketch: --unit must be none, mm, cm, m or in.";
  QTest::newRow("unknown paper") << "--export a.pdf --paper A5" << PrintAndExit << 2
                                 << "doorsketch: --paper must be A4, A3 or Letter.";
  QTest::newRow("negative allowance") << "--export a.pdf --joint-allowance -1" << PrintAndExit << 2
                                      << "doorsketch: --joint-allowance must be a whole number, "
                                         "0 or more.";
}

void TCommandLineTest::reads() {
  QFETCH(QString, arguments);
  QFETCH(TKind, kind);
  QFETCH(int, status);
  QFETCH(QString, firstLine);
  const TCommand command = ReadCommandLine(Args(arguments));
  QCOMPARE(static_cast<TKind>(command.index()), kind);
  if (const auto* print = std::get_if<TPrintAndExit>(&command)) {
    QCOMPARE(print->Status, status);
    QCOMPARE(print->Text.section(u'\n', 0, 0), firstLine);
    QCOMPARE(print->Text.contains(QStringLiteral("-platform <name")), arguments == u"--help-all");
  }
}

void TCommandLineTest::exportDoorValuesAsTyped() {
  const TCommand command = ReadCommandLine(
      Args(QStringLiteral("--export out.png --height $834 --width 1018mm --sections 4 --unit mm "
                          "--reference D3 --job Hall --panel-allowance 8 --paper Letter")));
  const auto* door = std::get_if<TExportDoor>(&command);
  QVERIFY(door);
  QCOMPARE(door->Output, QStringLiteral("out.png"));
  QCOMPARE(door->Format, door::TExportFormat::Png);
  // Texts stay texts: the fields' reader decides what they mean.
  QCOMPARE(door->DoorH, QStringLiteral("$834"));
  QCOMPARE(door->DoorW, QStringLiteral("1018mm"));
  QCOMPARE(door->MullionHOB, QStringLiteral("500"));
  QCOMPARE(door->MullionW, QStringLiteral("35"));
  QCOMPARE(door->SectionIndex, 3);
  QCOMPARE(door->Details.DoorRef, std::string("D3"));
  QCOMPARE(door->Details.Unit, door::TUnit::Mm);
  QCOMPARE(door->Details.Job, std::string("Hall"));
  QCOMPARE(door->Details.Allowances.Panel, 8);
  QCOMPARE(door->Details.Paper, door::TPaper::Letter);
}

void TCommandLineTest::needsNoDisplay_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<bool>("noDisplay");
  QTest::newRow("a job file") << "order.doorjob" << false;
  QTest::newRow("Qt's options with a job") << "-style fusion --platform xcb order.doorjob" << false;
  QTest::newRow("export") << "--export a.pdf" << true;
  QTest::newRow("export with =") << "--export=a.pdf" << true;
  QTest::newRow("help") << "-h" << true;
  QTest::newRow("version") << "--version" << true;
  QTest::newRow("a mistake") << "--colour" << true;
  QTest::newRow("after --") << "-- --export" << false;
}

void TCommandLineTest::needsNoDisplay() {
  QFETCH(QString, arguments);
  QFETCH(bool, noDisplay);
  QList<QByteArray> bytes;
  for (const QString& argument : Args(arguments)) bytes.append(argument.toUtf8());
  std::vector<const char*> argv;
  for (const QByteArray& argument : bytes) argv.push_back(argument.constData());
  QCOMPARE(NeedsNoDisplay(static_cast<int>(argv.size()), argv.data()), noDisplay);
}

namespace {

struct TRun {
  int Status = -1;
  QByteArray Output;
  QByteArray Errors;
};

// The program as a shell starts it, with no display to open a window on.
TRun RunProgram(const QStringList& arguments, const QString& workFolder) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  // Qt warns on standard error of a runtime folder it has not got.
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), workFolder);
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(workFolder);
  process.start(QStringLiteral(DOORSKETCH_PROGRAM), arguments);
  if (!process.waitForFinished(60'000)) return {};
  // Windows ends the lines of a program's text output in CR LF.
  const auto lines = [](QByteArray text) { return text.replace("\r\n", "\n"); };
  return {process.exitCode(), lines(process.readAllStandardOutput()),
          lines(process.readAllStandardError())};
}

}  // namespace

void TCommandLineTest::program_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("output");   // standard output, whole
  QTest::addColumn<QString>("errors");   // standard error, whole; "*" for any text
  QTest::addColumn<QString>("written");  // the file that must exist, or ""

  QTest::newRow("version") << "--version" << 0 << "doorsketch 1.0.0\n"
                           << ""
                           << "";
  QTest::newRow("pdf of the initial door") << "--export door.pdf" << 0 << ""
                                           << ""
                                           << "door.pdf";
  if (DOORSKETCH_SVG_EXPORT) {
    QTest::newRow("svg") << "--export door.svg --sections 1" << 0 << ""
                         << ""
                         << "door.svg";
  } else {
    QTest::newRow("svg, in a build without Qt SVG") << "--export door.svg --sections 1" << 1 << ""
                                                    << "*"
                                                    << "";
  }
  QTest::newRow("png") << "--export door.png --width $3FA" << 0 << ""
                       << ""
                       << "door.png";
  QTest::newRow("one failed check") << "--export door.pdf --width 0" << 1 << ""
                                    << "Invalid Door Width\n"
                                    << "";
  QTest::newRow("every check fails, in the window's order")
      << "--export door.pdf --width x --height 2100mm --mullion-width -3 --mullion-height 0" << 1
      << ""
      << "Invalid Mullion Width\nInvalid Door Width\nInvalid Door Door Height\nInvalid Mullion "
         "Height Above Base\n"
      << "";
  QTest::newRow("trailing blank fails as in the field")
      << "--export door.pdf --height 2100_" << 1 << ""
      << "Invalid Door Door Height\n"
      << "";
  QTest::newRow("relation") << "--export door.pdf --mullion-height 2031" << 1 << ""
                            << "Invalid Mullion Height Above Base\n"
                            << "";
  QTest::newRow("bad option") << "--colour red" << 2 << ""
                              << "*"
                              << "";
  QTest::newRow("missing value") << "--export" << 2 << ""
                                 << "*"
                                 << "";
  QTest::newRow("missing job file") << "--export job.pdf missing.doorjob" << 1 << ""
                                    << "*"
                                    << "";
  QTest::newRow("unwritable output") << "--export no/such/folder/door.pdf" << 1 << ""
                                     << "*"
                                     << "";
}

void TCommandLineTest::program() {
  QFETCH(QString, arguments);
  QFETCH(int, status);
  QFETCH(QString, output);
  QFETCH(QString, errors);
  QFETCH(QString, written);
  QTemporaryDir work;
  QVERIFY(work.isValid());
  // A blank as the last character of a field: written as "_" in the row.
  QStringList list = arguments.split(u' ', Qt::SkipEmptyParts);
  for (QString& argument : list) argument.replace(u'_', u' ');
  const TRun run = RunProgram(list, work.path());
  QCOMPARE(run.Status, status);
  QCOMPARE(QString::fromUtf8(run.Output), output);
  if (errors == u"*") {
    QVERIFY2(!run.Errors.isEmpty() && run.Errors.endsWith('\n'), run.Errors.constData());
  } else {
    QCOMPARE(QString::fromUtf8(run.Errors), errors);
  }
  const QStringList files = QDir(work.path()).entryList(QDir::Files);
  QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
  if (!written.isEmpty()) QVERIFY(QFileInfo(work.filePath(written)).size() > 0);
}

void TCommandLineTest::programExportsAJob() {
  QTemporaryDir work;
  QVERIFY(work.isValid());
  const TRun run =
      RunProgram({QStringLiteral("--export"), QStringLiteral("job.pdf"), Job_}, work.path());
  QCOMPARE(run.Status, 0);
  QCOMPARE(run.Errors, QByteArray());
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty())
    QSKIP(qPrintable(missing));
  const QStringList pages =
      doortest::PdfText(work.filePath(QStringLiteral("job.pdf"))).split(u'\f');
  // A sheet per door, in the job's order, each saying in its title block
  // which it is; then the job's cut list, each piece with its doors.
  QCOMPARE(pages.size(), 5);  // four pages and what follows the last break
  QVERIFY(pages[0].contains(QStringLiteral("D1, 2 off, sheet 1 of 4")));
  QVERIFY(pages[1].contains(QStringLiteral("D2, 1 off, sheet 2 of 4")));
  QVERIFY(pages[2].contains(QStringLiteral("Back, 3 off, sheet 3 of 4")));
  QVERIFY(pages[3].contains(QStringLiteral("Cut list of the job: sheet 4 of 4")));
  QVERIFY(pages[3].contains(QStringLiteral("D1, Back")));

  // The job's cut list as CSV: the left stiles of D1 (2 off) and Back (3
  // off) are one row of five.
  const TRun csv =
      RunProgram({QStringLiteral("--export"), QStringLiteral("job.csv"), Job_}, work.path());
  QCOMPARE(csv.Status, 0);
  QFile file(work.filePath(QStringLiteral("job.csv")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  QVERIFY(text.startsWith("Piece,Quantity,Length,Width,Unit\r\nStile,5,2100,35,\r\n"));
}

QTEST_GUILESS_MAIN(TCommandLineTest)
#include "CommandLineTest.moc"
