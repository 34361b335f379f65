// The command line: what the arguments ask for (read in the test), and the
// program itself started as a shell would start it, with no display: its
// exit status, what it prints, and the files it writes or leaves alone.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <variant>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "CommandLine.h"
#include "JobFile.h"
#include "PdfReadBack.h"
#include "SheetSvg.h"

namespace {

// Which of the four commands came out, by its index in TCommand.
enum TKind { ShowWindow, ExportDoor, ExportJob, PrintAndExit };

// Splits at blanks and drops empty parts, so a row cannot hold an empty argument or one with a
// blank in it. The program's name goes first, where argv has it; an empty line gives the name
// alone.
QStringList Args(const QString& line) {
  return QStringList{QStringLiteral("doorsketch")} + line.split(u' ', Qt::SkipEmptyParts);
}

// Windows programs take "/?" for their help; elsewhere it is a file's name.
#ifdef Q_OS_WIN
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

// The formats this build writes, as the usage message lists them.
const QString kFormatsWritten =
    kWritesSvg ? QStringLiteral(".png, .svg, .pdf or .csv") : QStringLiteral(".png, .pdf or .csv");

}  // namespace

// Makes the type usable as a column of a QTest table, to be read back with QFETCH. The macro has
// to stand at global scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(TKind)
Q_DECLARE_METATYPE(door::TConstruction)

class TCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs this once before the other slots, which is why they can count on the two job files
  // being there.
  void initTestCase();
  // QTest calls a slot ending in _data first, to fill the table for the slot it is named after;
  // that one then runs once per row.
  void reads_data();
  void reads();
  void exportDoorValuesAsTyped();
  void helpListsWhatThisBuildWrites();
  void constructionAsGiven_data();
  void constructionAsGiven();
  void needsNoDisplay_data();
  void needsNoDisplay();
  void program_data();
  void program();
  void consoleCompanion_data();
  void consoleCompanion();
  void programExportsAJob();
  void progressOnATerminalOnly();
  void outputNotWritten_data();
  void outputNotWritten();
  void fileNamesAsBytes_data();
  void fileNamesAsBytes();

 private:
  // Kept out of the slots, or QTest would run it as a test of its own. It fetches the columns of
  // the current row, so it can be called only from a test whose table has the columns of
  // program_data.
  void RunsAsTheRowSays(const QString& program);

  // Lives as long as the test object and holds only the two job files; the tests that start the
  // program give it a work folder of its own, so what it writes does not gather here.
  QTemporaryDir Dir_;
  QString Job_;
  QString LowJob_;  // a door whose lower openings cannot be cut
};

void TCommandLineTest::initTestCase() {
  QVERIFY(Dir_.isValid());
  Job_ = Dir_.filePath(QStringLiteral("order.doorjob"));
  door::TJob job;
  // A door is its reference, its number off, then height, width, sections, the mullion's height
  // above the base and the mullion's width. programExportsAJob depends on these numbers: D1 and
  // Back agree in height 2100 and mullion width 35 and so share a row of stiles, while D2 with
  // 2000 and 30 gets its own.
  job.Doors = {{"D1", 2, {2100, 1018, 2, 500, 35}},
               {"D2", 1, {2000, 900, 1, 400, 30}},
               {"Back", 3, {2100, 1018, 4, 500, 35}}};
  // An empty optional means the file was written; otherwise it holds the reason, which the
  // comparison would show.
  QCOMPARE(jobfile::WriteJobFile(Job_, job), std::nullopt);
  // The mullion's 35 from 25 up: lower openings -10 high. Its reference
  // has a line break, which a message shows escaped.
  LowJob_ = Dir_.filePath(QStringLiteral("low.doorjob"));
  door::TJob low;
  // D1 can be cut, so a run over this job has to warn of the second door and of nothing else.
  low.Doors = {{"D1", 1, {2100, 1018, 2, 500, 35}}, {"Lo\nw", 2, {2100, 1018, 2, 25, 35}}};
  QCOMPARE(jobfile::WriteJobFile(LowJob_, low), std::nullopt);
}

// `status` and `firstLine` are looked at only in rows that expect PrintAndExit; the 0 and the
// empty text in the others merely fill the columns.
void TCommandLineTest::reads_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<TKind>("kind");
  QTest::addColumn<int>("status");  // of PrintAndExit
  QTest::addColumn<QString>("firstLine");

  QTest::newRow("job file opens the window") << "order.doorjob" << ShowWindow << 0 << "";
  if (kOnWindows) {
    QTest::newRow("/? on Windows, the help")
        << "/?" << PrintAndExit << 0 << "Usage: doorsketch [options] [FILE.doorjob]";
  } else {
    QTest::newRow("/? elsewhere, a job file") << "/?" << ShowWindow << 0 << "";
  }
  QTest::newRow("export a door") << "--export a.pdf --width 900" << ExportDoor << 0 << "";
  QTest::newRow("export with =") << "--export=a.SVG" << ExportDoor << 0 << "";
  QTest::newRow("export a job") << "--export a.pdf order.doorjob" << ExportJob << 0 << "";
  QTest::newRow("version") << "--version" << PrintAndExit << 0 << "doorsketch 1.0.0";
  QTest::newRow("help") << "--help" << PrintAndExit << 0
                        << "Usage: doorsketch [options] [FILE.doorjob]";
  QTest::newRow("help with Qt's options")
      << "--help-all" << PrintAndExit << 0 << "Usage: doorsketch [options] [FILE.doorjob]";
  // Rows with status 2 are mistakes in the arguments. A door whose sizes fail their checks is
  // another matter: it ends with status 1, as program_data has it.
  QTest::newRow("unknown option") << "--colour red" << PrintAndExit << 2
                                  << "doorsketch: Unknown option 'colour'.";
  QTest::newRow("missing value") << "--export" << PrintAndExit << 2
                                 << "doorsketch: Missing value after '--export'.";
  // The expected text is put together from kFormatsWritten, so the row holds with and without SVG.
  QTest::newRow("unknown format") << "--export a.jpg" << PrintAndExit << 2
                                  << "doorsketch: The file to export must end in " +
                                         kFormatsWritten + ".";
  if (kWritesSvg) {
    QTest::newRow("svg") << "--export a.svg" << ExportDoor << 0 << "";
  } else {
    QTest::newRow("svg, in a build without Qt SVG")
        << "--export a.svg" << PrintAndExit << 2
        << "doorsketch: The file to export must end in " + kFormatsWritten + ".";
  }
  // After a single dash each letter is read as a short option of its own, so the message lists the
  // six letters of "export".
  QTest::newRow("one dash before a long name")
      << "-export a.csv" << PrintAndExit << 2 << "doorsketch: Unknown options: e, x, p, o, r, t.";
  // Were "--width" taken as the height's value, 900 would be left over as an argument of its own
  // and the message would point at the wrong thing.
  QTest::newRow("missing value before another option")
      << "--export x.pdf --height --width 900" << PrintAndExit << 2
      << "doorsketch: Missing value after '--height'.";
  // "--" ends the options and is no value, so --job is left without one.
  QTest::newRow("missing value before the end of options")
      << "--export x.pdf --job -- a.doorjob" << PrintAndExit << 2
      << "doorsketch: Missing value after '--job'.";
  // After "=" the text belongs to the option whatever it begins with. This is the way to give a
  // value that starts with two dashes, since one in an argument of its own counts as the next
  // option.
  QTest::newRow("two dashes taken after =")
      << "--export x.pdf --notes=--draft" << ExportDoor << 0 << "";
  // The row is the same with and without SVG in the build: the message about a job's formats has
  // to win over the one about the formats the build writes.
  QTest::newRow("a job to svg") << "--export a.svg order.doorjob" << PrintAndExit << 2
                                << "doorsketch: A job's file to export must end in .pdf or .csv.";
  QTest::newRow("a job to png") << "--export a.png order.doorjob" << PrintAndExit << 2
                                << "doorsketch: A job's file to export must end in .pdf or .csv.";
  QTest::newRow("a job's cut list") << "--export a.csv order.doorjob" << ExportJob << 0 << "";
  // --stock-list is enough to make this an export, with no --export beside it.
  QTest::newRow("a job's stock list alone")
      << "--stock-list s.csv --stock-length 3000 --kerf 3 order.doorjob" << ExportJob << 0 << "";
  QTest::newRow("strict without export")
      << "--strict" << PrintAndExit << 2 << "doorsketch: --strict is taken with --export only.";
  QTest::newRow("door value without export")
      << "--width 5" << PrintAndExit << 2 << "doorsketch: --width is taken with --export only.";
  QTest::newRow("two job files") << "a.doorjob b.doorjob" << PrintAndExit << 2
                                 << "doorsketch: Only one job file is taken.";
  QTest::newRow("door value with a job")
      << "--export a.pdf --height 5 a.doorjob" << PrintAndExit << 2
      << "doorsketch: --height is not taken with a job file: "
         "the job has its doors and details.";
  // A number out of range and a word get the same message, which names the values that are taken.
  QTest::newRow("sections five") << "--export a.pdf --sections 5" << PrintAndExit << 2
                                 << "doorsketch: --sections must be 1, 2, 3 or 4.";
  QTest::newRow("sections text") << "--export a.pdf --sections two" << PrintAndExit << 2
                                 << "doorsketch: --sections must be 1, 2, 3 or 4.";
  QTest::newRow("unknown unit") << "--export a.pdf --unit ft" << PrintAndExit << 2
                                << "doorsketch: --unit must be none, mm, cm, m or in.";
  QTest::newRow("unknown paper") << "--export a.pdf --paper A5" << PrintAndExit << 2
                                 << "doorsketch: --paper must be A4, A3 or Letter.";
  const QString allowanceRange = QStringLiteral(" must be a whole number from 0 to 1000000.");
  // "-1" begins with a dash but is still read as the option's value: it is refused for its range,
  // not reported as a missing value as an option's name in that place is.
  QTest::newRow("negative allowance") << "--export a.pdf --joint-allowance -1" << PrintAndExit << 2
                                      << "doorsketch: --joint-allowance" + allowanceRange;
  QTest::newRow("allowance past the dialog's largest")
      << "--export a.pdf --panel-allowance 1000001" << PrintAndExit << 2
      << "doorsketch: --panel-allowance" + allowanceRange;
  // 2147483648 is 2 to the power 31, one more than a signed 32-bit number holds. It gets the
  // ordinary range message, not one about the size of the number.
  QTest::newRow("allowance past 32 bits")
      << "--export a.pdf --joint-allowance 2147483648" << PrintAndExit << 2
      << "doorsketch: --joint-allowance" + allowanceRange;
  // "$" marks hexadecimal: F4240 is 15 * 65536 + 4 * 4096 + 2 * 256 + 4 * 16 = 1000000. Both
  // options thus sit exactly on the upper bound, one in each notation.
  QTest::newRow("the dialog's largest allowance")
      << "--export a.pdf --panel-allowance 1000000 --joint-allowance $F4240" << ExportDoor << 0
      << "";
  const QString dateForm = QStringLiteral("doorsketch: --date must be a real date, YYYY-MM-DD.");
  QTest::newRow("date in words") << "--export a.pdf --date tomorrow" << PrintAndExit << 2
                                 << dateForm;
  QTest::newRow("date past the month's end")
      << "--export a.pdf --date 2026-02-30" << PrintAndExit << 2 << dateForm;
  // The form counts as well as the day: the day exists, but month and day need two digits each.
  QTest::newRow("date without its zeros")
      << "--export a.pdf --date 2026-2-3" << PrintAndExit << 2 << dateForm;
  // 2028 divides by 4, so its February has a 29th; the 30th refused above exists in no year.
  QTest::newRow("date of a leap day")
      << "--export a.pdf --date 2028-02-29" << ExportDoor << 0 << "";
}

// Calls the reader in this process: no program is started and no file is written, so the names in
// the rows need not exist.
void TCommandLineTest::reads() {
  QFETCH(QString, arguments);
  QFETCH(TKind, kind);
  QFETCH(int, status);
  QFETCH(QString, firstLine);
  const TCommand command = ReadCommandLine(Args(arguments));
  // The index is cast straight to TKind, so the enumerators must stand in the order of TCommand's
  // alternatives. One put in between without its enumerator would shift the meaning of those after
  // it.
  QCOMPARE(static_cast<TKind>(command.index()), kind);
  if (const auto* print = std::get_if<TPrintAndExit>(&command)) {
    QCOMPARE(print->Status, status);
    // Only the text up to the first line break is compared; what follows it may change without
    // touching the rows.
    QCOMPARE(print->Text.section(u'\n', 0, 0), firstLine);
    // Checked both ways: Qt's own options appear for --help-all, and must be absent from the other
    // printed texts, the plain --help among them.
    QCOMPARE(print->Text.contains(QStringLiteral("-platform <name")), arguments == u"--help-all");
  }
}

void TCommandLineTest::exportDoorValuesAsTyped() {
  // "$834" is hexadecimal for 8 * 256 + 3 * 16 + 4 = 2100 and "1018mm" carries a unit, yet both
  // must come out as they were typed and not as numbers.
  const TCommand command = ReadCommandLine(
      Args(QStringLiteral("--export out.png --height $834 --width 1018mm --sections 4 --unit mm "
                          "--reference D3 --job Hall --panel-allowance 8 --paper Letter "
                          "--date 2028-02-29")));
  const auto* door = std::get_if<TExportDoor>(&command);
  QVERIFY(door);
  QCOMPARE(door->Output, QStringLiteral("out.png"));
  QCOMPARE(door->Format, door::TExportFormat::Png);
  // Texts stay texts: the fields' reader decides what they mean.
  QCOMPARE(door->DoorH, QStringLiteral("$834"));
  QCOMPARE(door->DoorW, QStringLiteral("1018mm"));
  // Neither mullion option is given, so the initial values stand, as texts like the typed ones.
  QCOMPARE(door->MullionHOB, QStringLiteral("500"));
  QCOMPARE(door->MullionW, QStringLiteral("35"));
  // The option counts sections from 1 and the index from 0, so 4 becomes 3.
  QCOMPARE(door->SectionIndex, 3);
  QCOMPARE(door->Details.DoorRef, std::string("D3"));
  QCOMPARE(door->Details.Unit, door::TUnit::Mm);
  QCOMPARE(door->Details.Job, std::string("Hall"));
  // Allowances and paper, unlike the door's sizes, are already turned into values by the reader.
  QCOMPARE(door->Details.Allowances.Panel, 8);
  QCOMPARE(door->Details.Paper, door::TPaper::Letter);
  QCOMPARE(door->Details.Date, std::string("2028-02-29"));
}

// A row expects either a construction or a refusal: an empty `refused` means the command must be
// an export with the given construction and glass allowance.
void TCommandLineTest::constructionAsGiven_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<door::TConstruction>("construction");  // none: a usage mistake
  QTest::addColumn<qint64>("glass");
  QTest::addColumn<QString>("refused");  // the usage message's first line
  using door::TConstruction;
  // `row` and `refused` below fill the same four columns. The glass allowance has a column of its
  // own because it is kept with the allowances and not in TConstruction.
  const auto row = [](const char* name, const char* arguments, TConstruction construction,
                      qint64 glass = 0) {
    QTest::newRow(name) << QString::fromLatin1(arguments) << construction << glass << QString();
  };
  // With no option given, a default TConstruction and a glass allowance of 0 must come out.
  row("none given: today's door", "", {});
  // --stile-width sets the left and the right stile at once, hence 95 twice. The panels' material
  // stays empty although the frame's is Oak: one is not taken over from the other.
  row("the standard door",
      "--stile-width 95 --top-rail-width 95 --bottom-rail-width 195 --mid-rail-width 170 "
      "--muntin-width 95 --build mid-rail-through --horn 25 --upper panel --lower glass "
      "--material Oak --thickness 44 --panel-thickness 18 --glass-allowance -2",
      {.Widths = {.LeftStile = 95,
                  .RightStile = 95,
                  .TopRail = 95,
                  .BottomRail = 195,
                  .MidRail = 170,
                  .Muntin = 95},
       .Build = door::TBuild::MidRailThrough,
       .Horn = 25,
       .Upper = door::TInfill::Panel,
       .Lower = door::TInfill::Glass,
       .Frame = {"Oak", 44},
       .Panels = {"", 18}},
      -2);
  // In sixteenths of an inch, sizes are lengths counted in steps.
  row("inch stiles in sixteenths", "--unit in --step 1/16 --stile-width 4-1/2 --horn 1.5",
      {.Widths = {.LeftStile = 72, .RightStile = 72}, .Horn = 24});
  // In these two rows the remainder is the one thing that differs from a default construction.
  row("remainder shared", "--remainder stiles", {.Remainder = door::TRemainder::Stiles});
  row("remainder spread", "--remainder openings", {.Remainder = door::TRemainder::Openings});
  // The empty construction and the 0 only fill their columns; the test returns before it would
  // look at them.
  const auto refused = [](const char* name, const char* arguments, const char* message) {
    QTest::newRow(name) << QString::fromLatin1(arguments) << TConstruction{} << qint64{0}
                        << QString::fromLatin1(message);
  };
  // The lower bound depends on the option: a width starts at 1, a horn may be 0, and a glass
  // allowance may go below zero.
  refused("width 0", "--stile-width 0",
          "doorsketch: --stile-width must be a whole number from 1 to 2147483647.");
  refused("width in words", "--muntin-width wide",
          "doorsketch: --muntin-width must be a whole number from 1 to 2147483647.");
  refused("unknown build", "--build sideways",
          "doorsketch: --build must be muntins-through or mid-rail-through.");
  refused("unknown remainder", "--remainder left-stile",
          "doorsketch: --remainder must be right-stile, stiles or openings.");
  refused("unknown infill", "--upper mirror",
          "doorsketch: --upper must be opening, panel or glass.");
  refused("negative horn", "--horn -1",
          "doorsketch: --horn must be a whole number from 0 to 1000000.");
  refused("glass allowance past the bound", "--glass-allowance -1000001",
          "doorsketch: --glass-allowance must be a whole number from -1000000 to 1000000.");
  // In steps of 1/16, 32-1/3 is 32 * 16 + 16 / 3, about 517.33 steps. That is no whole number, and
  // the size is refused, not rounded.
  refused("a size finer than the step", "--unit in --step 1/16 --width 32-1/3",
          "doorsketch: --width is finer than 1/16.");
  // The text cannot be read as a length at all, so the message is the general one about the range
  // and not the one about the step.
  refused("a width that is no length", "--unit in --step 1/8 --muntin-width 2x",
          "doorsketch: --muntin-width must be a whole number from 1 to 2147483647.");
  // With the "--export a.csv" that the test puts in front, this asks for a job's export, and there
  // a door's own options are refused.
  refused("construction with a job file", "--horn 25 order.doorjob",
          "doorsketch: --horn is not taken with a job file: the job has its doors and details.");
}

// Each part of the construction as given; a value none of its own is a
// usage mistake naming what it must be.
void TCommandLineTest::constructionAsGiven() {
  QFETCH(QString, arguments);
  QFETCH(door::TConstruction, construction);
  QFETCH(qint64, glass);
  QFETCH(QString, refused);
  // Without --export in front, the options would be refused as taken with --export only. The csv
  // format is used because each build writes it.
  const TCommand command = ReadCommandLine(Args(QStringLiteral("--export a.csv ") + arguments));
  // A refusal has no door to compare, so the row ends in this branch.
  if (!refused.isEmpty()) {
    const auto* usage = std::get_if<TPrintAndExit>(&command);
    QVERIFY(usage);
    QCOMPARE(usage->Status, 2);
    QCOMPARE(usage->Text.section(u'\n', 0, 0), refused);
    return;
  }
  const auto* door = std::get_if<TExportDoor>(&command);
  QVERIFY(door);
  // Lengths come out counted in steps. In the row with --step 1/16, stiles of 4-1/2 must be 4.5 *
  // 16 = 72 and a horn of 1.5 must be 1.5 * 16 = 24.
  QVERIFY(door->Details.Construction == construction);
  QCOMPARE(door->Details.Allowances.Glass, glass);
}

void TCommandLineTest::helpListsWhatThisBuildWrites() {
  const TCommand command = ReadCommandLine(Args(QStringLiteral("--help")));
  const auto* help = std::get_if<TPrintAndExit>(&command);
  QVERIFY(help);
  const QString text = help->Text;
  // Qt wraps the help's lines.
  const QString simplified = text.simplified();
  // simplified() turns each run of blanks and line breaks into one blank, so the sentence is found
  // wherever the help was wrapped.
  QVERIFY2(simplified.contains(QStringLiteral("format: ") + kFormatsWritten + " (the cut list)"),
           qPrintable(text));
  // Holds in both directions: a build that writes SVG must mention it in its help, and one that
  // does not must keep silent about it.
  QCOMPARE(text.contains(QStringLiteral(".svg")), kWritesSvg);
  QVERIFY(simplified.contains(QStringLiteral("A job is written as .pdf or .csv.")));
  // The window's first values, and the exit statuses a script tells apart.
  for (const char* initial : {"height (2100)", "width (1018)", "base (500)", "width (35)",
                              "1 to 4 (2)", "\nExit status:\n  0  ", "\n  1  ", "\n  2  "}) {
    // Searches the text as it came, since the entries that begin with a line break could not be
    // found in the simplified one.
    QVERIFY2(text.contains(QLatin1String(initial)), initial);
  }
}

// The answer is true where the program prints or exports and then ends, and false where a window
// is to open.
void TCommandLineTest::needsNoDisplay_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<bool>("noDisplay");
  QTest::newRow("a job file") << "order.doorjob" << false;
  // Both of Qt's options take the argument after them, with one dash or two. What is left is the
  // job file, which opens a window.
  QTest::newRow("Qt's options with a job") << "-style fusion --platform xcb order.doorjob" << false;
  QTest::newRow("export") << "--export a.pdf" << true;
  QTest::newRow("export with =") << "--export=a.pdf" << true;
  QTest::newRow("help") << "-h" << true;
  QTest::newRow("version") << "--version" << true;
  // A mistake is answered with a message and an exit status, so it needs no display either.
  QTest::newRow("a mistake") << "--colour" << true;
  QTest::newRow("a mistake with one dash") << "-export a.csv" << true;
  // ":0" is the value of -display and not a file's name.
  QTest::newRow("Qt's option with one dash and a value") << "-display :0 order.doorjob" << false;
  // Alone, "-x" would be a mistake and need no display. Here it is the window title's value and
  // has to be passed over.
  QTest::newRow("a Qt option's value that begins with a dash")
      << "-qwindowtitle -x order.doorjob" << false;
  // The value already stands after "=", so "-x" is not taken as one; it counts as a mistake, and
  // the answer turns to true.
  QTest::newRow("Qt's option with its value after =") << "--style=fusion -x" << true;
  // After "--" an argument is a file's name even if it looks like an option.
  QTest::newRow("after --") << "-- --export" << false;
  QTest::newRow(kOnWindows ? "/? on Windows, the help" : "/? elsewhere, a job file")
      << "/?" << kOnWindows;
}

void TCommandLineTest::needsNoDisplay() {
  QFETCH(QString, arguments);
  QFETCH(bool, noDisplay);
  QList<QByteArray> bytes;
  for (const QString& argument : Args(arguments)) bytes.append(argument.toUtf8());
  // Holds pointers into the texts owned by `bytes`, which must therefore stay alive and unchanged
  // until the call has returned.
  std::vector<const char*> argv;
  for (const QByteArray& argument : bytes) argv.push_back(argument.constData());
  QCOMPARE(NeedsNoDisplay(static_cast<int>(argv.size()), argv.data()), noDisplay);
}

namespace {

// What a finished run left. The status starts at -1, which no row expects, so a run that did not
// finish cannot pass for a good one.
struct TRun {
  int Status = -1;
  QByteArray Output;
  QByteArray Errors;
};

// The program as a shell starts it, with no display to open a window on
// (nor QT_QPA_PLATFORM to say there is none). `program` is the program, or
// a shell that starts it; `inChild` runs in the child before the program
// starts, to close or replace its standard streams.
TRun Run(const QString& program, const QStringList& arguments, const QString& workFolder,
         [[maybe_unused]] const std::function<void()>& inChild = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Taken out of the copy handed to the child; the test's own environment stays as it is.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  // Qt warns on standard error of a runtime folder it has not got.
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), workFolder);
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(workFolder);
#ifdef Q_OS_UNIX
  // Elsewhere the callback is ignored, so a test that depends on it has to skip itself there.
  if (inChild) process.setChildProcessModifier(inChild);
#endif
  process.start(program, arguments);
  // After a minute without an end, or when the program could not be started, the default TRun with
  // its status of -1 comes back.
  if (!process.waitForFinished(60'000)) return {};
  // Windows ends the lines of a program's text output in CR LF.
  const auto lines = [](QByteArray text) { return text.replace("\r\n", "\n"); };
  // Read only after the end of the process, so both streams are complete.
  return {process.exitCode(), lines(process.readAllStandardOutput()),
          lines(process.readAllStandardError())};
}

TRun RunProgram(const QStringList& arguments, const QString& workFolder,
                const std::function<void()>& inChild = {}) {
  return Run(QStringLiteral(DOORSKETCH_PROGRAM), arguments, workFolder, inChild);
}

// Standard error as the row expects it: whole, or its start where the
// row ends in "*" (a bare "*" for any message, which ends its line, and
// in one full stop where it ends in one: the system's reason in it, which
// on Windows has its own, does not double it).
void CompareErrors(const QByteArray& errors, const QString& expected) {
  // A failed QCOMPARE or QVERIFY2 returns from this function only. The test is marked as failed,
  // but the caller goes on with its next line.
  const QString text = QString::fromUtf8(errors);
  if (!expected.endsWith(u'*')) {
    QCOMPARE(text, expected);
    return;
  }
  // chopped(1) takes off the star. For a bare "*" nothing is left, and any text begins with
  // nothing, so the check after this one is what refuses an empty message.
  QVERIFY2(text.startsWith(expected.chopped(1)), qPrintable(text));
  QVERIFY2(!text.isEmpty() && text.endsWith(u'\n'), qPrintable(text));
  QVERIFY2(!text.contains(QStringLiteral("..\n")), qPrintable(text));
}

}  // namespace

// The rows serve both the window program and its console companion. Arguments are split at blanks;
// RunsAsTheRowSays then turns "_" into a blank and JOB and LOWJOB into the paths of the job files.
// `written` lists the files that must be there afterwards, and an empty one means that the folder
// must stay empty.
void TCommandLineTest::program_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("output");   // standard output, whole
  QTest::addColumn<QString>("errors");   // standard error, whole; "*" for any text
  QTest::addColumn<QString>("written");  // the file that must exist, or ""

  QTest::newRow("version") << "--version" << 0 << "doorsketch 1.0.0\n"
                           << ""
                           << "";
  if (kOnWindows) {
    // The expected text is taken from the reader itself, so "/?" has to print exactly what --help
    // does without the help being repeated here.
    QTest::newRow("/? on Windows, the help")
        << "/?" << 0
        << std::get<TPrintAndExit>(ReadCommandLine(Args(QStringLiteral("--help")))).Text << ""
        << "";
  }
  // No size is given: the initial values alone make a door that passes its checks.
  QTest::newRow("pdf of the initial door") << "--export door.pdf" << 0 << ""
                                           << ""
                                           << "door.pdf";
  if (DOORSKETCH_SVG_EXPORT) {
    QTest::newRow("svg") << "--export door.svg --sections 1" << 0 << ""
                         << ""
                         << "door.svg";
  } else {
    QTest::newRow("svg, in a build without Qt SVG")
        << "--export door.svg --sections 1" << 2 << ""
        << "doorsketch: The file to export must end in " + kFormatsWritten + ".\n*"
        << "";
  }
  // $3FA is 3 * 256 + 15 * 16 + 10 = 1018, the initial width written in hexadecimal.
  QTest::newRow("png") << "--export door.png --width $3FA" << 0 << ""
                       << ""
                       << "door.png";
  // The message of a failed check is printed as it is, without the program's name in front, and no
  // file may be left behind.
  QTest::newRow("one failed check") << "--export door.pdf --width 0" << 1 << ""
                                    << "Invalid Door Width\n"
                                    << "";
  // The messages come in the order of the window's checks and not of the arguments: the mullion's
  // width is reported first although it is given third. One failure does not keep the later checks
  // from being made.
  QTest::newRow("every check fails, in the window's order")
      << "--export door.pdf --width x --height 2100mm --mullion-width -3 --mullion-height 0" << 1
      << ""
      << "Invalid Mullion Width\nInvalid Door Width\nInvalid Door Door Height\nInvalid Mullion "
         "Height Above Base\n"
      << "";
  // The "_" becomes a blank, so the program gets "2100 " as one argument and must not trim it.
  QTest::newRow("trailing blank fails as in the field")
      << "--export door.pdf --height 2100_" << 1 << ""
      << "Invalid Door Door Height\n"
      << "";
  // 2031 is a proper number and less than the door's 2100; it is refused for how it stands to the
  // other sizes.
  QTest::newRow("relation") << "--export door.pdf --mullion-height 2031" << 1 << ""
                            << "Invalid Mullion Height Above Base\n"
                            << "";
  // Status 1 and not 2: a size too large is left to the door's checks, while an allowance out of
  // range is already a mistake in the arguments.
  QTest::newRow("past 32 bits, the window's message")
      << "--export door.pdf --height 2147483648" << 1 << ""
      << "Invalid Door Door Height\n"
      << "";
  // The star comes after the line break: the first line must match to its end, and more text may
  // follow it.
  QTest::newRow("bad option") << "--colour red" << 2 << ""
                              << "doorsketch: Unknown option 'colour'.\n*"
                              << "";
  QTest::newRow("one dash before a long name")
      << "-export a.csv" << 2 << ""
      << "doorsketch: Unknown options: e, x, p, o, r, t.\n*"
      << "";
  QTest::newRow("missing value") << "--export" << 2 << ""
                                 << "doorsketch: Missing value after '--export'.\n*"
                                 << "";
  QTest::newRow("missing value before another option")
      << "--export door.pdf --height --width 900" << 2 << ""
      << "doorsketch: Missing value after '--height'.\n*"
      << "";
  QTest::newRow("allowance past the dialog's largest")
      << "--export door.pdf --panel-allowance 1000001" << 2 << ""
      << "doorsketch: --panel-allowance must be a whole number from 0 to 1000000.\n*"
      << "";
  QTest::newRow("date that is no day") << "--export door.pdf --date 2026-02-30" << 2 << ""
                                       << "doorsketch: --date must be a real date, YYYY-MM-DD.\n*"
                                       << "";
  QTest::newRow("a job to svg") << "--export job.svg JOB" << 2 << ""
                                << "doorsketch: A job's file to export must end in .pdf or "
                                   ".csv.\n*"
                                << "";
  QTest::newRow("a job to png, nothing written")
      << "--export job.png JOB" << 2 << ""
      << "doorsketch: A job's file to export must end in .pdf or .csv.\n*"
      << "";
  // A piece that cannot be cut is a warning, or with --strict a failure
  // that writes nothing; for a job, per door, named by its reference.
  QTest::newRow("a piece that cannot be cut warns and is written")
      << "--export door.csv --mullion-height 25" << 0 << ""
      << "doorsketch: warning: Lower opening is -10 high: it cannot be cut\n"
      << "door.csv";
  // The same door as in the row above. The message loses the word "warning", a second line says
  // that nothing was written, and the status goes from 0 to 1.
  QTest::newRow("strict writes nothing")
      << "--export door.pdf --mullion-height 25 --strict" << 1 << ""
      << "doorsketch: Lower opening is -10 high: it cannot be cut\n"
         "doorsketch: nothing was written (--strict).\n"
      << "";
  // --strict changes nothing for a door whose pieces can all be cut.
  QTest::newRow("strict on a door that can be cut") << "--export door.pdf --strict" << 0 << ""
                                                    << ""
                                                    << "door.pdf";
  QTest::newRow("a job warns per door")
      << "--export job.csv LOWJOB" << 0 << ""
      << "doorsketch: warning: door \u201CLo\\u000aw\u201D: Lower opening is -10 high: it cannot "
         "be cut\n"
      << "job.csv";
  // --strict holds back both files: neither the sheets nor the stock list may be there afterwards.
  QTest::newRow("a strict job writes nothing")
      << "--export job.pdf --stock-list stock.csv --strict LOWJOB" << 1 << ""
      << "doorsketch: door \u201CLo\\u000aw\u201D: Lower opening is -10 high: it cannot be cut\n"
         "doorsketch: nothing was written (--strict).\n"
      << "";
  QTest::newRow("stock list alone") << "--stock-list stock.csv JOB" << 0 << ""
                                    << ""
                                    << "stock.csv";
  // Two files from one run, listed in the order of their names, as the folder's listing gives
  // them.
  QTest::newRow("stock list beside the export")
      << "--export job.pdf --stock-list stock.csv --stock-length 3000 --kerf 3 --waste 10 JOB" << 0
      << ""
      << ""
      << "job.pdf stock.csv";
  QTest::newRow("stock list without a job")
      << "--export door.pdf --stock-list stock.csv" << 2 << ""
      << "doorsketch: --stock-list is taken with a job file only.\n*"
      << "";
  QTest::newRow("stock list of another type") << "--stock-list stock.pdf JOB" << 2 << ""
                                              << "doorsketch: The stock list must end in .csv.\n*"
                                              << "";
  // The options hang on one another: --kerf needs --stock-length, that needs --stock-list, and
  // that needs a job file. Each link has a row here, and the message names the option that is
  // lacking.
  QTest::newRow("stock length without a stock list")
      << "--export job.pdf --stock-length 3000 JOB" << 2 << ""
      << "doorsketch: --stock-length is taken with --stock-list only.\n*"
      << "";
  QTest::newRow("kerf without a stock length")
      << "--stock-list stock.csv --kerf 3 JOB" << 2 << ""
      << "doorsketch: --kerf is taken with --stock-length only.\n*"
      << "";
  QTest::newRow("stock length of nothing")
      << "--stock-list stock.csv --stock-length 0 JOB" << 2 << ""
      << "doorsketch: --stock-length must be a length from 1 to 1000000.\n*"
      << "";
  // This can be told only after the job has been read, since its sizes set the step. It is still
  // status 2, but the message is compared whole: no further text follows it.
  QTest::newRow("stock length finer than the job's sizes")
      << "--stock-list stock.csv --stock-length 2999.5 JOB" << 2 << ""
      << "doorsketch: --stock-length is finer than the job's sizes, in steps of 1.\n"
      << "";
  // The range is what gets reported, although --waste is also given here without a stock list.
  QTest::newRow("waste past a hundred") << "--export job.csv --waste 101 JOB" << 2 << ""
                                        << "doorsketch: --waste must be a whole number from 0 to "
                                           "100.\n*"
                                        << "";
  // The reason after the colon comes from the system and differs between systems, so the row
  // leaves it open.
  QTest::newRow("missing job file") << "--export job.pdf missing.doorjob" << 1 << ""
                                    << "Could not open \u201Cmissing.doorjob\u201D: *"
                                    << "";
  // The message shows the path with the system's own separators, so the expected text has to be
  // converted too.
  QTest::newRow("unwritable output")
      << "--export no/such/folder/door.pdf" << 1 << ""
      << "Could not save \u201C" + QDir::toNativeSeparators("no/such/folder/door.pdf") + "\u201D: *"
      << "";
}

void TCommandLineTest::program() { RunsAsTheRowSays(QStringLiteral(DOORSKETCH_PROGRAM)); }

// On Windows doorsketch.com, the console companion of the window program,
// does all that the window program does from the command line, alike.
void TCommandLineTest::consoleCompanion_data() {
#ifdef DOORSKETCH_CONSOLE_PROGRAM
  program_data();
#else
  // A skip while the table is being filled skips the test itself, whose body is empty in such a
  // build.
  QSKIP("only the Windows build has a console companion");
#endif
}

void TCommandLineTest::consoleCompanion() {
#ifdef DOORSKETCH_CONSOLE_PROGRAM
  RunsAsTheRowSays(QStringLiteral(DOORSKETCH_CONSOLE_PROGRAM));
#endif
}

// `program` started with the row's arguments: its status, its output, its
// messages and the files it leaves.
void TCommandLineTest::RunsAsTheRowSays(const QString& program) {
  QFETCH(QString, arguments);
  QFETCH(int, status);
  QFETCH(QString, output);
  QFETCH(QString, errors);
  QFETCH(QString, written);
  // A new folder for each row, so that the listing below shows what this run wrote and nothing
  // from a row before.
  QTemporaryDir work;
  QVERIFY(work.isValid());
  // A blank as the last character of a field: written as "_" in the row;
  // JOB stands for the job file.
  QStringList list = arguments.split(u' ', Qt::SkipEmptyParts);
  for (QString& argument : list) {
    // Done before JOB is replaced: an underscore in the job file's own path is then left alone.
    argument.replace(u'_', u' ');
    if (argument == u"JOB") argument = Job_;
    if (argument == u"LOWJOB") argument = LowJob_;
  }
  const TRun run = Run(program, list, work.path());
  QCOMPARE(run.Status, status);
  QCOMPARE(QString::fromUtf8(run.Output), output);
  CompareErrors(run.Errors, errors);
  // Sorted by name, QDir's default, so the names in a row must be in that order as well. Folders
  // and hidden files are not listed.
  const QStringList files = QDir(work.path()).entryList(QDir::Files);
  const QStringList expected = written.split(u' ', Qt::SkipEmptyParts);
  // Compares the whole list, so a file too many fails just as a missing one does.
  QCOMPARE(files, expected);
  // A file that was created but never filled would pass the comparison of names.
  for (const QString& file : expected) QVERIFY(QFileInfo(work.filePath(file)).size() > 0);
}

void TCommandLineTest::programExportsAJob() {
  QTemporaryDir work;
  QVERIFY(work.isValid());
  const TRun run =
      RunProgram({QStringLiteral("--export"), QStringLiteral("job.pdf"), Job_}, work.path());
  QCOMPARE(run.Status, 0);
  QCOMPARE(run.Errors, QByteArray());
  // Skipping ends the test at this point, so where the PDF reader is missing the cut list and the
  // stock list below are not checked either.
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty())
    QSKIP(qPrintable(missing));
  const QStringList pages =
      doortest::PdfText(work.filePath(QStringLiteral("job.pdf"))).split(u'\f');
  // A sheet per door, in the job's order, each saying in its title block
  // which it is; then the job's cut list, each piece with its doors.
  QCOMPARE(pages.size(), 5);  // four pages and what follows the last break
  // The number off does not multiply the sheets: 2 + 1 + 3 = 6 doors still make three door sheets,
  // and the cut list is the fourth.
  QVERIFY(pages[0].contains(QStringLiteral("D1, 2 off, sheet 1 of 4")));
  QVERIFY(pages[1].contains(QStringLiteral("D2, 1 off, sheet 2 of 4")));
  QVERIFY(pages[2].contains(QStringLiteral("Back, 3 off, sheet 3 of 4")));
  QVERIFY(pages[3].contains(QStringLiteral("Cut list of the job: sheet 4 of 4")));
  // A piece that two doors have in common is listed once, with both references.
  QVERIFY(pages[3].contains(QStringLiteral("D1, Back")));

  // The job's cut list as CSV, by stock: D2's stiles, 30 wide, first;
  // then the left stiles of D1 (2 off) and Back (3 off), one row of five.
  const TRun csv =
      RunProgram({QStringLiteral("--export"), QStringLiteral("job.csv"), Job_}, work.path());
  QCOMPARE(csv.Status, 0);
  QFile file(work.filePath(QStringLiteral("job.csv")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // The job gives no unit, thickness, material or note, so four fields are empty between the width
  // of 30 and the door's reference.
  QVERIFY2(text.startsWith("Piece,Quantity,Length,Width,Unit,Thickness,Material,Note,Doors,Mark\r\n"
                           "Stile,2,2000,30,,,,,D2,S1\r\n"),
           text.constData());
  // The list of doors contains a comma, so the field has to be in quotes to stay one column.
  QVERIFY2(text.contains("\r\nStile,5,2100,35,,,,,\"D1, Back\",S2\r\n"), text.constData());

  // Its stock list, with a plan: the groups, then the cuts.
  const TRun stock = RunProgram({QStringLiteral("--stock-list"), QStringLiteral("stock.csv"),
                                 QStringLiteral("--stock-length"), QStringLiteral("3000"), Job_},
                                work.path());
  QCOMPARE(stock.Status, 0);
  QFile list(work.filePath(QStringLiteral("stock.csv")));
  QVERIFY(list.open(QIODevice::ReadOnly));
  const QByteArray rows = list.readAll();
  // Compared only as far as the first group's width: the 30 of D2 comes before the wider pieces.
  QVERIFY2(rows.startsWith("Material,Thickness,Width,Pieces,Running length,With waste,Unit,"
                           "Volume,Volume unit,Stock lengths\r\n,,30,"),
           rows.constData());
  // An empty line parts the groups from the cutting plan. No --kerf was given, and the plan states
  // it as 0.
  QVERIFY2(rows.contains("\r\n\r\nMaterial,Thickness,Width,Stock length,Kerf,Stock lengths,"
                         "Cuts from each,Offcut,Unit,Note\r\n,,30,3000,0,"),
           rows.constData());
}

// A job's export says how far it has come on a terminal, where a person
// watches it, on one line it clears when done; to a pipe (above) it says
// nothing. The terminal is `script`'s, where the system has it.
void TCommandLineTest::progressOnATerminalOnly() {
#ifdef Q_OS_UNIX
  const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
  // Without a terminal there is no progress line to look for, so the test skips and does not fail.
  if (script.isEmpty()) QSKIP("no script(1) here to give the program a terminal");
  QTemporaryDir work;
  QVERIFY(work.isValid());
  QProcess process;
  process.setWorkingDirectory(work.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Unlike Run(), this names a platform that needs no display, since the rest of the environment
  // is passed on as it is.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  // The command goes through a shell, and the single quotes keep each path one word even with a
  // blank in it.
  const QString command =
      QStringLiteral("'%1' --export job.pdf '%2'").arg(QStringLiteral(DOORSKETCH_PROGRAM), Job_);
  // -c gives the command, -q leaves out script's own messages, and -e makes script end with the
  // command's status; without it the check of the exit code would say nothing about the program.
  // The recording itself goes to /dev/null.
  process.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
  QVERIFY(process.waitForFinished(60000));
  QCOMPARE(process.exitCode(), 0);
  // A terminal joins the program's two streams, so the progress shows up here whichever of them it
  // is written to.
  const QString shown = QString::fromUtf8(process.readAllStandardOutput());
  // Three door sheets and the cut list make four, so this is the state at the very end.
  QVERIFY2(shown.contains(QStringLiteral("doorsketch: sheet 4 of 4 (100 %)")), qPrintable(shown));
  // The line is cleared: what stays after the last return is blank.
  QVERIFY2(shown.section(u'\r', -2).trimmed().isEmpty(), qPrintable(shown));
  QVERIFY(QFileInfo::exists(work.filePath(QStringLiteral("job.pdf"))));
#else
  QSKIP("a terminal is given here by script(1), a POSIX tool");
#endif
}

// The rows go through both standard streams and both ways of failing: a stream that is closed, and
// a device that takes no data.
void TCommandLineTest::outputNotWritten_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<int>("stream");      // the standard stream the text goes to
  QTest::addColumn<QString>("device");  // put there in its place, or "" for none: closed
  QTest::newRow("help to a closed output") << "--help" << 1 << "";
  QTest::newRow("help to a full disk") << "--help" << 1 << "/dev/full";
  QTest::newRow("version to a full disk") << "--version" << 1 << "/dev/full";
  QTest::newRow("usage mistake to a closed error output") << "--colour" << 2 << "";
  QTest::newRow("usage mistake to a full disk") << "--colour" << 2 << "/dev/full";
}

// What is to be printed and cannot be is a failure, status 1, as a
// command-line tool's is (`doorsketch --help >/dev/full`).
void TCommandLineTest::outputNotWritten() {
#ifdef Q_OS_UNIX
  QFETCH(QString, arguments);
  QFETCH(int, stream);
  QFETCH(QString, device);
  // /dev/full is a device whose writes fail as on a full disk; not each POSIX system has it.
  if (!device.isEmpty() && !QFile::exists(device)) QSKIP("this system has no /dev/full");
  QTemporaryDir work;
  QVERIFY(work.isValid());
  // Encoded before the fork and copied into the callback, because making the name allocates memory
  // and the child may only make system calls.
  const QByteArray path = QFile::encodeName(device);
  const TRun run = RunProgram(arguments.split(u' '), work.path(), [stream, path] {
    // In the child between fork and exec: system calls only.
    ::close(stream);
    if (!path.isEmpty()) ::open(path.constData(), O_WRONLY);  // takes the lowest number, stream's
  });
  // The failure to write replaces the status the command would have had: 0 for the help, 2 for the
  // usage mistake.
  QCOMPARE(run.Status, 1);
  QCOMPARE(run.Output, QByteArray());
  // With standard error itself gone there is nowhere left for a message, and the status alone
  // tells.
  if (stream == 1) {
    CompareErrors(run.Errors, QStringLiteral("doorsketch: Could not write to standard output: *"));
  }
#else
  QSKIP("standard streams are closed and replaced in the child on POSIX only");
#endif
}

#ifdef Q_OS_UNIX
namespace {

// The shell's word for `bytes`: printf writes each byte past ASCII from
// its octal escape (\0ddd, as %b reads them), so the program gets exactly these bytes as an
// argument.
QString ShellWord(const QByteArray& bytes) {
  // Each byte ends up as plain ASCII, so the script can be passed through a QString unharmed. The
  // bytes must hold no single quote and no backslash of their own, as the shell or printf would
  // act on them.
  QString word;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    // The byte 0xE9 is 351 in octal and becomes \0351. From 0x80 to 0xFF the octal form has three
    // digits, 200 to 377, so no padding is needed.
    word += value < 0x80 ? QString(QLatin1Char(byte)) : QStringLiteral("\\0%1").arg(value, 3, 8);
  }
  // The outer double quotes keep the result one argument even if it holds blanks.
  return QStringLiteral("\"$(printf '%b' '%1')\"").arg(word);
}

// The files under `folder`, one folder deep, as the system names them.
QList<QByteArray> FilesAsBytes(const QByteArray& folder, const QByteArray& prefix = {}) {
  QList<QByteArray> files;
  // The system's own calls are used because a QString could not carry back a name whose bytes are
  // no UTF-8.
  DIR* listing = ::opendir(folder.constData());
  // A folder that cannot be opened counts as empty.
  if (!listing) return files;
  while (const dirent* entry = ::readdir(listing)) {
    // A copy, since the next readdir may overwrite the entry.
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    struct stat status {};
    if (::stat((folder + '/' + name).constData(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      // Only the outer call has an empty prefix, so the recursion ends after one level. The prefix
      // puts the folder's name before the file's, as in "d/name".
      if (prefix.isEmpty()) files += FilesAsBytes(folder + '/' + name, name + '/');
    } else {
      files.append(prefix + name);
    }
  }
  ::closedir(listing);
  // readdir gives the entries in no particular order; sorted, the list can be compared with an
  // expected one.
  std::sort(files.begin(), files.end());
  return files;
}

bool WriteBytesNamed(const QByteArray& name, const QByteArray& bytes) {
  const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return false;
  // A write that took only part of the bytes counts as a failure too.
  const bool written = ::write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())) ==
                       static_cast<ssize_t>(bytes.size());
  // close() stands first so that the file is closed even when the write has failed.
  return ::close(file) == 0 && written;
}

}  // namespace
#endif

// Arguments are held as bytes, since a QString could not hold most of these names unchanged. The
// rows go through different ways of not being UTF-8, with one proper name among them for
// comparison.
void TCommandLineTest::fileNamesAsBytes_data() {
  QTest::addColumn<QByteArrayList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("errors");      // as in program()
  QTest::addColumn<QByteArray>("written");  // the file written, under the work folder
  // The work folder holds the job under a Latin-1 name, and a folder
  // named by a byte that is no UTF-8.
  QTest::newRow("Latin-1 name") << QByteArrayList{"--export", "caf\xe9.csv"} << 0 << ""
                                << QByteArray("caf\xe9.csv");
  // The byte FF occurs nowhere in UTF-8, and here it is in the folder's name while E9 is in the
  // file's.
  QTest::newRow("in a folder of such a name") << QByteArrayList{"--export", "d\xff/caf\xe9.pdf"}
                                              << 0 << "" << QByteArray("d\xff/caf\xe9.pdf");
  // Read as UTF-8 the three bytes would give U+D800, half of a surrogate pair, which the encoding
  // does not allow.
  QTest::newRow("an encoded surrogate") << QByteArrayList{"--export", "\xed\xa0\x80.png"} << 0 << ""
                                        << QByteArray("\xed\xa0\x80.png");
  // C0 AF is "/" written in two bytes where one is enough. A decoder that let it pass would make a
  // folder "a" and a file "b.csv" of it. The literal is split because the b would otherwise be
  // read as one more hexadecimal digit.
  QTest::newRow("an overlong slash") << QByteArrayList{"--export",
                                                       "a\xc0\xaf"
                                                       "b.csv"}
                                     << 0 << ""
                                     << QByteArray(
                                            "a\xc0\xaf"
                                            "b.csv");
  // E2 announces a character of three bytes, but the dot comes after the second.
  QTest::newRow("a character cut short")
      << QByteArrayList{"--export", "\xe2\x82.csv"} << 0 << "" << QByteArray("\xe2\x82.csv");
  QTest::newRow("UTF-8 as it is") << QByteArrayList{"--export", "caf\xc3\xa9.csv"} << 0 << ""
                                  << QByteArray("caf\xc3\xa9.csv");
  // Here it is the file to be read that has such a name; the test puts it into the work folder
  // before the run.
  QTest::newRow("job read by its name") << QByteArrayList{"--export", "job.csv", "ok\xff.doorjob"}
                                        << 0 << "" << QByteArray("job.csv");
  // The name is exact only towards the system. In a message, the byte that cannot be decoded
  // appears as the replacement character.
  QTest::newRow("missing job, named as Qt shows it")
      << QByteArrayList{"--export", "job.pdf", "no\xff.doorjob"} << 1
      << QStringLiteral("Could not open \u201Cno\uFFFD.doorjob\u201D: *") << QByteArray();
  QTest::newRow("missing folder, named as Qt shows it")
      << QByteArrayList{"--export", "no\xff/caf\xe9.pdf"} << 1
      << QStringLiteral("Could not save \u201Cno\uFFFD/caf\uFFFD.pdf\u201D: *") << QByteArray();
}

// A file named by bytes that are no UTF-8 is written and read under those
// bytes, as the system gave them.
void TCommandLineTest::fileNamesAsBytes() {
#ifdef Q_OS_UNIX
  QFETCH(QByteArrayList, arguments);
  QFETCH(int, status);
  QFETCH(QString, errors);
  QFETCH(QByteArray, written);
  QTemporaryDir work;
  QVERIFY(work.isValid());
  const QByteArray folder = QFile::encodeName(work.path());
  // The job is opened under its ordinary name; its content is then written under the name made of
  // bytes.
  QFile job(Job_);
  QVERIFY(job.open(QIODevice::ReadOnly));
  // QTemporaryDir removes only what Qt can name.
  const auto removeByBytes = qScopeGuard([&] {
    // Runs however the test ends, a failed check or a skip included, and before `work` removes the
    // folder, since it was declared later. The files go first, because rmdir takes only an empty
    // folder.
    for (const QByteArray& file : FilesAsBytes(folder)) ::unlink((folder + '/' + file).constData());
    ::rmdir((folder + "/d\xff").constData());
  });
  // The folder is made only if the file could be written; if either name is refused, there is
  // nothing to test on this file system.
  if (!WriteBytesNamed(folder + "/ok\xff.doorjob", job.readAll()) ||
      ::mkdir((folder + "/d\xff").constData(), 0755) != 0) {
    QSKIP("this file system takes only UTF-8 names");
  }
  // In `sh -c`, $0 is the first argument after the script, here the program's path. exec puts the
  // program in the shell's place, so the status is the program's own.
  QString script = QStringLiteral("exec \"$0\"");
  for (const QByteArray& argument : arguments) script += u' ' + ShellWord(argument);
  const TRun run =
      Run(QStringLiteral("/bin/sh"),
          {QStringLiteral("-c"), script, QStringLiteral(DOORSKETCH_PROGRAM)}, work.path());
  QCOMPARE(run.Status, status);
  CompareErrors(run.Errors, errors);
  // The job file that the test wrote is still there after the run and belongs in the list.
  QList<QByteArray> files{"ok\xff.doorjob"};
  if (!written.isEmpty()) files.append(written);
  std::sort(files.begin(), files.end());
  // Nothing else: no file under a name Qt made of them, none left half-done.
  QCOMPARE(FilesAsBytes(folder), files);
  struct stat file {};
  // Rows that expect a failure name no file, so there is no size to look at.
  if (!written.isEmpty()) {
    QVERIFY(::stat((folder + '/' + written).constData(), &file) == 0 && file.st_size > 0);
  }
#else
  QSKIP("Windows names files in UTF-16, which Qt's arguments hold exactly");
#endif
}

// Starts the tests with a QCoreApplication, so they need no display themselves. The moc file is
// included at the end because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TCommandLineTest)
#include "CommandLineTest.moc"
