/*
 * Checks the reading and writing of job files without a window. Jobs go through JobFileBytes and
 * ParseJobFile in memory, or through WriteJobFile and ReadJobFile in a temporary folder, and must
 * come back equal. A read gives a variant of job or problem, so a test asserts which it holds
 * before taking it out; a write gives an optional text, empty on success. Two parameterised suites
 * hold the refusals: paths that are no regular file, and bytes that are no acceptable job. Their
 * messages are compared whole, so a change of wording in the reader or writer has to be made here
 * too.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <variant>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#endif

#include "Bounds.h"
#include "JobFile.h"
#include "RowName.h"

namespace jobfile {
namespace {

using door::TJob;

// Texts compared as UTF-8, so that a failure prints them readably.
std::string Utf8(const QString& text) { return text.toStdString(); }

// The job most tests start from, also used to tell whether a file on disk is still the one first
// saved. It sets no construction, waste or step, which the tests of version 1 and of whole units
// rely on. A test that needs one sets it on its own copy.
TJob SampleJob() {
  TJob job;
  // The texts carry what a JSON writer can spoil: letters beyond ASCII, quotes, a comma and a line
  // break. DoorRef stays empty because the reader takes no "door" field in the details, so a value
  // there could not come back.
  job.Details = {.Job = "Hall \u00e9t\u00e9",
                 .Customer = "Smith & Sons, \"North\"",
                 .DoorRef = "",  // each sheet names its own door
                 .DrawnBy = "AB",
                 .Date = "2026-12-24",
                 .Notes = "line one\nline two",
                 .Unit = door::TUnit::Mm,
                 .Allowances = {.Joint = 25, .Panel = 8},
                 .Paper = door::TPaper::Letter};
  // The numbers run in the order height, width, sections, mullion height above base, mullion
  // width. In the second and third doors the height is exactly the base plus twice the mullion
  // width: 1 + 2 * 1 = 3, and 1 + 2 * 1073741823 = 2147483647. The third thus sits at the top of a
  // 32-bit int, where a sum one larger would overflow. The row fails_the_relation lies one beyond:
  // 2031 + 2 * 35 = 2101 against a height of 2100.
  job.Doors = {{"D1", 2, {2100, 1018, 2, 500, 35}},
               {"", 1, {3, 1, 1, 1, 1}},  // the smallest door the checks pass
               {"Back \u2116 3", 2147483647, {2147483647, 2147483647, 4, 1, 1073741823}}};
  return job;
}

TEST(JobFile, RoundTripKeepsEveryValue) {
  const TJob job = SampleJob();
  // Bytes straight from the writer to the reader, so a failure here has nothing to do with the
  // disk.
  const TJobFileContents read = ParseJobFile(JobFileBytes(job));
  // The text after << is built only when the assertion fails, which is when the variant holds the
  // problem. ASSERT rather than EXPECT, since std::get on the wrong alternative throws.
  ASSERT_TRUE(std::holds_alternative<TJob>(read)) << Utf8(std::get<TJobFileProblem>(read).Text);
  EXPECT_EQ(std::get<TJob>(read), job);
}

// A job in whole units is written as it was before a job could have a
// step; one in a finer step names it and reads back.
TEST(JobFile, StepIsWrittenOnlyWhenFinerThanWholeUnits) {
  TJob job = SampleJob();
  // The word is looked for in the whole file, not just among the keys, so no text of the sample
  // job may contain it.
  EXPECT_FALSE(JobFileBytes(job).contains("step"));
  job.Details.Unit = door::TUnit::In;
  job.Details.StepsPerUnit = 16;
  const QByteArray bytes = JobFileBytes(job);
  // The step is written as a text, a fraction of the unit: 16 steps per unit become "1/16". The
  // number 16 is refused on reading, as the row step_as_a_number shows. The search also fixes the
  // single space after the colon.
  EXPECT_TRUE(bytes.contains(R"("step": "1/16")")) << bytes.toStdString();
  const TJobFileContents read = ParseJobFile(bytes);
  ASSERT_TRUE(std::holds_alternative<TJob>(read)) << Utf8(std::get<TJobFileProblem>(read).Text);
  EXPECT_EQ(std::get<TJob>(read), job);
}

// Each door's construction, the job's standard one, the glass allowance
// and the job's waste read back as they were, in a file of version 2; a
// job without any is written as version 1, as it always was.
TEST(JobFile, ConstructionsRoundTripInVersion2) {
  TJob job = SampleJob();
  // The same job is checked before and after the additions, so the version can differ only because
  // of what is set in between.
  EXPECT_TRUE(JobFileBytes(job).contains(R"("version": 1)"));
  EXPECT_FALSE(JobFileBytes(job).contains("construction"));
  job.Details.Construction = {.Build = door::TBuild::MidRailThrough, .Horn = 25};
  // Below zero on purpose: the glass allowance may be negative, down to -1000000, while the joint
  // and panel allowances must be 0 or more.
  job.Details.Allowances.Glass = -2;
  job.WastePercent = 12;
  // Only the first door gets a construction. The other two keep the default one, so the comparison
  // at the end also shows that a door without one does not pick up its neighbour's or the job's.
  job.Doors[0].Construction = {
      .Widths = {.LeftStile = 95, .RightStile = 95, .BottomRail = 195, .MidRail = 170},
      .Remainder = door::TRemainder::Stiles,
      .Upper = door::TInfill::Glass,
      .Lower = door::TInfill::Panel,
      .Frame = {"Oak, FSC", 44},
      .Panels = {"Oak", 18}};
  const QByteArray bytes = JobFileBytes(job);
  EXPECT_TRUE(bytes.contains(R"("version": 2)")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains(R"("build": "mid-rail-through")")) << bytes.toStdString();
  const TJobFileContents read = ParseJobFile(bytes);
  ASSERT_TRUE(std::holds_alternative<TJob>(read)) << Utf8(std::get<TJobFileProblem>(read).Text);
  EXPECT_EQ(std::get<TJob>(read), job);
}

TEST(JobFile, EmptyJobAndDefaultDetails) {
  // Neither "details" nor a single door is needed: what the file leaves out must equal the
  // defaults of a fresh TJob. "doors" itself has to be there, even if empty, as the row
  // doors_missing shows.
  const auto read = ParseJobFile(R"({"format": "doorsketch-job", "version": 1, "doors": []})");
  ASSERT_TRUE(std::holds_alternative<TJob>(read));
  EXPECT_EQ(std::get<TJob>(read), TJob{});
}

// Texts are counted in characters: each of these is two UTF-16 units and
// four UTF-8 bytes, and the longest texts and allowances are kept.
TEST(JobFile, TextsAndAllowancesAtTheirLimitsAreKept) {
  const std::string wide = "\U0001F600";
  TJob job = SampleJob();
  job.Details.Job = std::string(door::kMaxLineTextChars, 'j');
  // Exactly the limit in characters, but one more in UTF-16 units and three more in UTF-8 bytes,
  // so a count in either of those would refuse it.
  job.Details.Notes = std::string(door::kMaxNotesChars - 1, '\n') + wide;
  job.Details.Allowances = {.Joint = door::kMaxAllowance, .Panel = door::kMaxAllowance};
  job.Doors[0].Reference.clear();
  // 4096 characters, which are 8192 UTF-16 units and 16384 bytes. The row reference_too_long holds
  // the other side of the limit, with 4097.
  for (std::size_t i = 0; i < door::kMaxLineTextChars; ++i) job.Doors[0].Reference += wide;
  const TJobFileContents read = ParseJobFile(JobFileBytes(job));
  ASSERT_TRUE(std::holds_alternative<TJob>(read)) << Utf8(std::get<TJobFileProblem>(read).Text);
  EXPECT_EQ(std::get<TJob>(read), job);
}

// A character beyond the 16 bits of one escape is a pair of them.
TEST(JobFile, EscapedSurrogatePairIsOneCharacter) {
  // In a raw string the backslashes reach the parser as they stand, so it is the reader that joins
  // the pair: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  const auto read = ParseJobFile(
      R"({"format": "doorsketch-job", "version": 1, "details": {"job": "\ud83d\ude00"}, )"
      R"("doors": []})");
  ASSERT_TRUE(std::holds_alternative<TJob>(read)) << Utf8(std::get<TJobFileProblem>(read).Text);
  EXPECT_EQ(std::get<TJob>(read).Details.Job, "\U0001F600");
}

TEST(JobFile, SavedFileReadsBackAndNamesItsFormat) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("order.doorjob"));
  // No value means the save succeeded; a failure would give the message to show.
  ASSERT_EQ(WriteJobFile(name, SampleJob()), std::nullopt);
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Looked for in the bytes on disk, since reading the job back would not show how the format is
  // spelt in the file.
  EXPECT_TRUE(file.readAll().contains(R"("format": "doorsketch-job")"));
  const auto read = ReadJobFile(name);
  ASSERT_TRUE(std::holds_alternative<TJob>(read));
  EXPECT_EQ(std::get<TJob>(read), SampleJob());
}

TEST(JobFile, FailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("order.doorjob"));
  ASSERT_EQ(WriteJobFile(name, SampleJob()), std::nullopt);
  // A folder where the new file's name should be: the save cannot finish.
  const QString blocked = dir.filePath(QStringLiteral("folder.doorjob"));
  ASSERT_TRUE(QDir().mkdir(blocked));
  // The failing save goes to another name in the same folder, and must leave the job saved before
  // it alone. A save that fails over an existing job is the case of
  // CutShortSaveSaysWhyAndKeepsTheOldFile.
  const auto problem = WriteJobFile(blocked, TJob{});
  ASSERT_TRUE(problem.has_value());
  // Only the start is compared here, up to the name and the colon. The whole message for a folder
  // is checked in the row "folder" of NotAFile.
  EXPECT_TRUE(problem->startsWith(QStringLiteral("Could not save \u201C%1\u201D: ").arg(blocked)))
      << Utf8(*problem);
  const auto read = ReadJobFile(name);
  ASSERT_TRUE(std::holds_alternative<TJob>(read));
  EXPECT_EQ(std::get<TJob>(read), SampleJob());
}

// The system's reason, which on Windows ends in a full stop, and one
// full stop after it.
TEST(JobFile, MissingFileNamesItself) {
  const auto read = ReadJobFile(QStringLiteral("/nonexistent/a.doorjob"));
  ASSERT_TRUE(std::holds_alternative<TJobFileProblem>(read));
  const QString& text = std::get<TJobFileProblem>(read).Text;
  EXPECT_TRUE(
      text.startsWith(QStringLiteral("Could not open \u201C/nonexistent/a.doorjob\u201D: ")))
      << Utf8(text);
  EXPECT_TRUE(text.endsWith(u'.') && !text.endsWith(QStringLiteral(".."))) << Utf8(text);
}

// A file's name goes into a message as the file's contents do, with what
// would start a new line or drive a terminal shown as an escape.
TEST(JobFile, FileNameIsShownOnOneLine) {
  const auto read = ReadJobFile(QStringLiteral("/nonexistent/a\n\x1b[2Jb.doorjob"));
  ASSERT_TRUE(std::holds_alternative<TJobFileProblem>(read));
  // The doubled backslashes stand for the two characters \n and the four characters \x1b in the
  // message, where the name itself held one character each.
  EXPECT_TRUE(std::get<TJobFileProblem>(read).Text.startsWith(
      QStringLiteral("Could not open \u201C/nonexistent/a\\n\\x1b[2Jb.doorjob\u201D: ")))
      << Utf8(std::get<TJobFileProblem>(read).Text);
}

// A path that is no regular file, made in a temporary folder, and what the
// messages call it; an empty path where the system has no such thing.
struct TNotAFileCase {
  // Part of the test's name, so it is unique in its suite and made of letters, digits and
  // underscores, the characters GoogleTest accepts there.
  std::string Name;
  // Called in the test's body with that test's own folder. The rows are built before any test
  // runs, when there is no folder yet to put anything in.
  std::function<QString(const QTemporaryDir&)> Make;
  // The reason as it stands between the colon and the full stop of the message; the test adds
  // both.
  QString Kind;
};

class NotAFile : public ::testing::TestWithParam<TNotAFileCase> {};

// Neither opening nor saving touches it: opening a FIFO would wait for a
// writer, and saving would put a file in its place or write into a device.
TEST_P(NotAFile, RefusedBeforeOpeningOrSaving) {
  // One row gives two expected messages, for opening and for saving, which differ only in the
  // verb.
  const auto& row = GetParam();
  QTemporaryDir dir;
  const QString path = row.Make(dir);
  if (path.isEmpty()) GTEST_SKIP() << "no such thing on this system";
  const auto read = ReadJobFile(path);
  ASSERT_TRUE(std::holds_alternative<TJobFileProblem>(read));
  // Both values go into one call of arg, which fills the places in a single pass, so a percent
  // sign in the folder's path is not taken for a place to fill.
  EXPECT_EQ(Utf8(std::get<TJobFileProblem>(read).Text),
            Utf8(QStringLiteral("Could not open \u201C%1\u201D: %2.").arg(path, row.Kind)));
  // A save that wrongly succeeds gives no text; value_or turns that into an empty one, and the
  // comparison fails with the expected message printed instead of throwing.
  EXPECT_EQ(Utf8(WriteJobFile(path, SampleJob()).value_or(QString())),
            Utf8(QStringLiteral("Could not save \u201C%1\u201D: %2.").arg(path, row.Kind)));
  // isFile follows links, so it is true both for a regular file put in the place of the link and
  // for one put in the place of its target.
  EXPECT_FALSE(QFileInfo(path).isFile()) << "the save replaced it";
}

#ifdef Q_OS_UNIX
// Makes a named pipe only its owner may use. Where the file system or the system's rules refuse
// one, the empty path makes the test skip rather than fail.
QString Fifo(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("pipe.doorjob"));
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// Binding a Unix socket to a path is what creates its file. The name must fit the fixed array in
// the address, so a long temporary folder gives an empty path and the test skips.
QString Socket(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("socket.doorjob"));
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Equal is refused too, to leave room for the closing zero: with an array of 108 bytes, a name
  // of 107 fits. The address starts out all zeros, so the copy below needs no zero of its own.
  if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return QString();
  std::copy(name.begin(), name.end(), address.sun_path);
  // The socket's file stays when the socket is closed.
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Whether it worked is noted before the socket is closed, and a socket that could not be made is
  // neither bound nor closed.
  const bool bound =
      socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (socket >= 0) ::close(socket);
  return bound ? path : QString();
}

// A null device. Saved over by a faulty save, a device is replaced by a
// file when the test runs as root; so root gets a copy of /dev/null in the
// folder, and anyone else the real one, which they cannot replace.
QString Device(const QTemporaryDir& dir) {
  const QString null = QStringLiteral("/dev/null");
  // This path lies outside the test's folder, so nothing is made and nothing has to be cleared
  // away.
  if (::geteuid() != 0) return null;
  struct stat status {};
  const QString copy = dir.filePath(QStringLiteral("null.doorjob"));
  // The order matters: stat fills in the device number that mknod gives the copy, so the copy is
  // the same device under another name. Where even root may not make devices, as in many
  // containers, mknod fails and the test skips.
  const bool made =
      ::stat(QFile::encodeName(null).constData(), &status) == 0 &&
      ::mknod(QFile::encodeName(copy).constData(), S_IFCHR | 0666, status.st_rdev) == 0;
  return made ? copy : QString();
}
#else
// These stand in so that the list of rows below is the same on each system. The empty path makes
// their tests skip, and LinkTo makes no link to it.
QString Fifo(const QTemporaryDir&) { return QString(); }
QString Socket(const QTemporaryDir&) { return QString(); }
QString Device(const QTemporaryDir&) { return QString(); }
#endif

// A link in the folder to what `make` makes.
std::function<QString(const QTemporaryDir&)> LinkTo(QString (*make)(const QTemporaryDir&)) {
  // The target is made first, in the same folder and under a name other than the link's. If it
  // could not be made, no link is made either and the test skips. The function pointer is captured
  // by value, as the lambda outlives this call.
  return [make](const QTemporaryDir& dir) {
    const QString target = make(dir);
    const QString link = dir.filePath(QStringLiteral("link.doorjob"));
    return !target.isEmpty() && QFile::link(target, link) ? link : QString();
  };
}

// The two links expect the words of what they point to, so the kind has to be judged through the
// link and not from the link itself. The folder is the one row that needs nothing from the system
// and runs everywhere.
INSTANTIATE_TEST_SUITE_P(
    Paths, NotAFile,
    ::testing::Values(TNotAFileCase{"folder", [](const QTemporaryDir& dir) { return dir.path(); },
                                    QStringLiteral("it is a folder")},
                      TNotAFileCase{"fifo", Fifo, QStringLiteral("it is a FIFO")},
                      TNotAFileCase{"link_to_fifo", LinkTo(Fifo), QStringLiteral("it is a FIFO")},
                      TNotAFileCase{"device", Device, QStringLiteral("it is a device")},
                      TNotAFileCase{"link_to_device", LinkTo(Device),
                                    QStringLiteral("it is a device")},
                      TNotAFileCase{"socket", Socket, QStringLiteral("it is a socket")}),
    doortest::TRowName{});

#ifdef Q_OS_UNIX
// Lowers the largest file this process may write, for the life of the
// object; a write past it fails with EFBIG rather than killing the process.
class TFileSizeLimit {
 public:
  // The old limit is read first because the new one is a copy of it with only the soft limit
  // changed. The hard limit stays, which is what lets a process without privileges raise the soft
  // one again afterwards.
  explicit TFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &Old_);
    // By default this signal ends the process at the first write past the limit. Ignored, it lets
    // the write return an error that the save can report.
    OldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = Old_;
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  // The limit goes back before the signal's handling does, so there is no moment in which the low
  // limit stands and a write past it would kill the process.
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &Old_);
    std::signal(SIGXFSZ, OldSignal_);
  }
  // A copy would put the old limit back when the first of the two ends, while the other still
  // counts on the low one.
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit Old_{};
  void (*OldSignal_)(int) = SIG_DFL;
};
#endif

// A save the system cuts short says the system's reason, and the old file
// stays whole.
TEST(JobFile, CutShortSaveSaysWhyAndKeepsTheOldFile) {
#ifdef Q_OS_UNIX
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("order.doorjob"));
  ASSERT_EQ(WriteJobFile(name, SampleJob()), std::nullopt);
  TJob larger = SampleJob();
  // The three sample doors stay and 197 copies of the first follow. The seven field names of a
  // door take 84 bytes with their quotes, so the copies' names alone come to 16548 bytes, well
  // past the 4096 allowed below.
  larger.Doors.resize(200, larger.Doors.front());
  std::optional<QString> problem;
  {
    // The inner block ends the limit right after the save, before GoogleTest or the reading back
    // does anything with files. The problem is declared outside the block to outlive it.
    const TFileSizeLimit limit(4096);
    problem = WriteJobFile(name, larger);
  }
  // "File too large" is the system's own text for EFBIG. Comparing the whole message shows that
  // the reason of the failed write gets through to the user.
  EXPECT_EQ(Utf8(problem.value_or(QString())),
            Utf8(QStringLiteral("Could not save \u201C%1\u201D: File too large.").arg(name)));
  const auto read = ReadJobFile(name);
  ASSERT_TRUE(std::holds_alternative<TJob>(read));
  EXPECT_EQ(std::get<TJob>(read), SampleJob());
#else
  GTEST_SKIP() << "a file size limit is POSIX's";
#endif
}

// A file the reader refuses, and the one problem it names.
struct TRefusalCase {
  std::string Name;
  // The file's content as raw bytes, not always valid JSON. Rows written as plain literals end at
  // their first zero byte, so the row with a NUL puts it in afterwards.
  QByteArray Bytes;
  // The whole message of ParseJobFile, which is not given a file name and so has no "Could not
  // open" in front.
  QString Problem;
};

class Refusals : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(Refusals, OneMessageAndNoJob) {
  const auto& row = GetParam();
  const auto read = ParseJobFile(row.Bytes);
  ASSERT_TRUE(std::holds_alternative<TJobFileProblem>(read));
  EXPECT_EQ(Utf8(std::get<TJobFileProblem>(read).Text), Utf8(row.Problem));
}

// A job file around the given doors' JSON.
QByteArray Job(const char* doors) {
  // The text goes between the brackets as it is: doors separated by commas, or nothing for an
  // empty list. It need not be valid, which is how rows pass a list or a broken object where a
  // door belongs.
  return QByteArray(R"({"format": "doorsketch-job", "version": 1, "doors": [)") + doors + "]}";
}

// A door with one field's JSON text changed.
QByteArray Door(const char* field, const char* value) {
  // A door that passes all checks, so the one changed field is the only reason for a refusal. The
  // field must be one of the seven here; an unknown name would not be found and the wrong bytes
  // would be replaced.
  QByteArray door =
      R"({"reference": "D1", "quantity": 2, "height": 2100, "width": 1018, "sections": 2, )"
      R"("mullionHeightAboveBase": 500, "mullionWidth": 35})";
  // The opening quote belongs to the search: "width" and "height" with their quotes do not match
  // inside the mullion's field names.
  const QByteArray quoted = QByteArray("\"") + field + "\": ";
  const qsizetype at = door.indexOf(quoted) + quoted.size();
  // The old value ends at the next comma, or at the closing brace for mullionWidth, the last
  // field. For "quantity" the value starts at 32 and ends at 33, so just the 2 is replaced. This
  // holds as long as no value in the template contains a comma.
  const qsizetype end = door.indexOf(',', at) < 0 ? door.indexOf('}', at) : door.indexOf(',', at);
  // The new value is any JSON text and may bring more fields along: "35, \"colour\": 1" for
  // mullionWidth adds a field that no door has.
  return Job(door.replace(at, end - at, value).constData());
}

// A job of no doors whose details are the given JSON object.
QByteArray Details(const char* details) {
  // The object comes in as a C string, so a zero byte would cut it short. The row
  // raw_nul_in_the_notes therefore writes a # and replaces it in the finished bytes, where no
  // other # occurs.
  return QByteArray(R"({"format": "doorsketch-job", "version": 1, "details": )") + details +
         R"(, "doors": []})";
}

// The refusal of a detail's value.
QString DetailMustBe(const char* name, const char* mustBe) {
  // The second text is read as UTF-8 because the lists of choices below hold curly quotes; field
  // names are plain ASCII.
  return QStringLiteral("details: \u201C%1\u201D must be %2")
      .arg(QLatin1String(name), QString::fromUtf8(mustBe));
}
// The first choice is the empty text: a job may name no unit. The lists follow the message's order
// and wording, so a new unit, paper or step changes its list here.
const char* const kUnits =
    "\u201C\u201D, \u201Cmm\u201D, \u201Ccm\u201D, \u201Cm\u201D or \u201Cin\u201D";
const char* const kPapers = "\u201CA4\u201D, \u201CA3\u201D or \u201CLetter\u201D";
// Said of a negative number, a fraction and a text alike. A whole number that is too large gets
// "1000000 or less" instead, even one beyond 32 bits.
const char* const kNotNegative = "a whole number, 0 or more";
const char* const kSteps =
    "\u201C1\u201D, \u201C1/2\u201D, \u201C1/4\u201D, \u201C1/8\u201D, \u201C1/16\u201D or "
    "\u201C1/32\u201D";

// Doors are counted from 1. The reference is shown once it has been read and another value is
// refused; a fault in the reference itself, or an unknown or repeated field, is reported as plain
// "door 1: ".
const QString kD1 = QStringLiteral("door 1 (\u201CD1\u201D): ");
const QString kVersionRange =
    QStringLiteral("its \u201Cversion\u201D must be a whole number from 1 to 2147483647");
// Starts with a space, as it is appended straight after the field's closing quote.
const char* const kWholeRange = " must be a whole number from -2147483648 to 2147483647";

// A JSON text of `chars` characters.
std::string LongText(std::size_t chars) { return '"' + std::string(chars, 'x') + '"'; }

// A job of one door that fails a check, with the given reference's JSON.
QByteArray BadDoorNamed(const char* reference) {
  // The width of 0 is the only fault, so the refusal has to quote the reference and shows how its
  // characters are escaped. The reference is given as JSON, with its own quotes.
  return Job((QByteArray(R"({"reference": )") + reference +
              R"(, "quantity": 1, "height": 2100, "width": 0, "sections": 2, )"
              R"("mullionHeightAboveBase": 500, "mullionWidth": 35})")
                 .constData());
}

// Both end in a space, as the rows add the offending character in brackets, escaped so that the
// message shows it.
const QString kUnescaped = QStringLiteral("a text holds an unescaped control character ");
const QString kLone = QStringLiteral("a text holds a lone surrogate ");

INSTANTIATE_TEST_SUITE_P(
    Files, Refusals,
    ::testing::Values(
        TRefusalCase{"empty_file", "",
                     QStringLiteral("it is not a Door Sketch job, or it is cut short "
                                    "(illegal value at byte 0)")},
        TRefusalCase{"truncated", Job("").left(40),
                     QStringLiteral("it is not a Door Sketch job, or it is cut short "
                                    "(unterminated object at byte 40)")},
        TRefusalCase{"other_json", R"({"name": "x"})",
                     QStringLiteral("it is not a Door Sketch job")},
        TRefusalCase{"top_level_list", "[]", QStringLiteral("it is not a Door Sketch job")},
        TRefusalCase{"format_not_text", R"({"format": 1, "version": 1, "doors": []})",
                     QStringLiteral("it is not a Door Sketch job")},
        TRefusalCase{"later_version", R"({"format": "doorsketch-job", "version": 3, "doors": []})",
                     QStringLiteral("it was saved by a later Door Sketch (job version 3; this one "
                                    "reads version 2)")},
        // A construction is version 2's: in a file of version 1 it is
        // not a field of anything.
        TRefusalCase{"construction_in_version_1",
                     R"({"format": "doorsketch-job", "version": 1, "doors": [{"reference": "D1",
                         "quantity": 1, "height": 2100, "width": 1018, "sections": 2,
                         "mullionHeightAboveBase": 500, "mullionWidth": 35,
                         "construction": {"horn": 25}}]})",
                     QStringLiteral("door 1: \u201Cconstruction\u201D is not a field of a door")},
        TRefusalCase{"construction_value_refused",
                     R"({"format": "doorsketch-job", "version": 2, "doors": [{"reference": "D1",
                         "quantity": 1, "height": 2100, "width": 1018, "sections": 2,
                         "mullionHeightAboveBase": 500, "mullionWidth": 35,
                         "construction": {"build": "sideways"}}]})",
                     QStringLiteral("door 1 (\u201CD1\u201D): Build: \u201Csideways\u201D is not "
                                    "one of its choices.")},
        TRefusalCase{"construction_width_not_a_number",
                     R"({"format": "doorsketch-job", "version": 2, "details": {"construction":
                         {"leftStileWidth": "95"}}, "doors": []})",
                     QStringLiteral("details: \u201CleftStileWidth\u201D must be a whole number "
                                    "from -2147483648 to 2147483647")},
        TRefusalCase{"construction_unknown_part",
                     R"({"format": "doorsketch-job", "version": 2, "details": {"construction":
                         {"hinges": 3}}, "doors": []})",
                     QStringLiteral("details: \u201Chinges\u201D is not a field of a "
                                    "construction")},
        TRefusalCase{"waste_beyond_all",
                     R"({"format": "doorsketch-job", "version": 2, "details": {"wastePercent":
                         101}, "doors": []})",
                     QStringLiteral("details: \u201CwastePercent\u201D must be a whole number "
                                    "from 0 to 100")},
        TRefusalCase{"glass_allowance_beyond_the_bound",
                     R"({"format": "doorsketch-job", "version": 2, "details": {"glassAllowance":
                         -1000001}, "doors": []})",
                     QStringLiteral("details: \u201CglassAllowance\u201D must be a whole number "
                                    "from -1000000 to 1000000")},
        TRefusalCase{"version_zero", R"({"format": "doorsketch-job", "version": 0, "doors": []})",
                     kVersionRange},
        TRefusalCase{"version_beyond_32_bits",
                     R"({"format": "doorsketch-job", "version": 2147483648, "doors": []})",
                     kVersionRange},
        TRefusalCase{"version_text", R"({"format": "doorsketch-job", "version": "1", "doors": []})",
                     kVersionRange},
        TRefusalCase{"unknown_field",
                     R"({"format": "doorsketch-job", "version": 1, "doors": [], "door": []})",
                     QStringLiteral("\u201Cdoor\u201D is not a field of a job")},
        TRefusalCase{"doors_missing", R"({"format": "doorsketch-job", "version": 1})",
                     QStringLiteral("\u201Cdoors\u201D must be a list of doors")},
        TRefusalCase{"doors_not_list", R"({"format": "doorsketch-job", "version": 1, "doors": {}})",
                     QStringLiteral("\u201Cdoors\u201D must be a list of doors")},
        TRefusalCase{"door_not_object", Job("[]"),
                     QStringLiteral("door 1 is not a door (an object)")},
        TRefusalCase{"reference_missing", Job(R"({"quantity": 1})"),
                     QStringLiteral("door 1: \u201Creference\u201D is missing")},
        TRefusalCase{"reference_not_text", Door("reference", "7"),
                     QStringLiteral("door 1: \u201Creference\u201D must be a text")},
        TRefusalCase{"quantity_zero", Door("quantity", "0"),
                     kD1 + QStringLiteral("\u201Cquantity\u201D must be a positive whole number")},
        TRefusalCase{"quantity_negative", Door("quantity", "-3"),
                     kD1 + QStringLiteral("\u201Cquantity\u201D must be a positive whole number")},
        TRefusalCase{"quantity_fraction", Door("quantity", "1.5"),
                     kD1 + QStringLiteral("\u201Cquantity\u201D must be a positive whole number")},
        TRefusalCase{"quantity_text", Door("quantity", "\"2\""),
                     kD1 + QStringLiteral("\u201Cquantity\u201D must be a positive whole number")},
        TRefusalCase{"quantity_beyond_32_bits", Door("quantity", "2147483648"),
                     kD1 + QStringLiteral("\u201Cquantity\u201D must be a positive whole number")},
        TRefusalCase{"height_null", Door("height", "null"),
                     kD1 + QStringLiteral("\u201Cheight\u201D") + kWholeRange},
        TRefusalCase{"height_beyond_32_bits", Door("height", "2147483648"),
                     kD1 + QStringLiteral("\u201Cheight\u201D") + kWholeRange},
        TRefusalCase{"width_huge", Door("width", "1e300"),
                     kD1 + QStringLiteral("\u201Cwidth\u201D") + kWholeRange},
        TRefusalCase{"sections_five", Door("sections", "5"),
                     kD1 + QStringLiteral("\u201Csections\u201D must be 1, 2, 3 or 4")},
        TRefusalCase{"sections_zero", Door("sections", "0"),
                     kD1 + QStringLiteral("\u201Csections\u201D must be 1, 2, 3 or 4")},
        TRefusalCase{"unknown_door_field", Door("mullionWidth", "35, \"colour\": 1"),
                     QStringLiteral("door 1: \u201Ccolour\u201D is not a field of a door")},
        TRefusalCase{"fails_one_check", Door("width", "0"),
                     kD1 + QStringLiteral("Invalid Door Width")},
        TRefusalCase{"fails_the_relation", Door("mullionHeightAboveBase", "2031"),
                     kD1 + QStringLiteral("Invalid Mullion Height Above Base")},
        TRefusalCase{"fails_every_check_in_the_windows_order",
                     Job(R"({"reference": "D1", "quantity": 1, "height": 0, "width": 0, )"
                         R"("sections": 1, "mullionHeightAboveBase": 0, "mullionWidth": 0})"),
                     kD1 + QStringLiteral("Invalid Mullion Width, Invalid Door Width, Invalid Door "
                                          "Door Height, Invalid Mullion Height Above Base")},
        TRefusalCase{"place_of_the_bad_door",
                     Job(R"({"reference": "A", "quantity": 1, "height": 2100, "width": 1018, )"
                         R"("sections": 2, "mullionHeightAboveBase": 500, "mullionWidth": 35},)"
                         R"({"reference": "B", "quantity": 1, "height": 2100, "width": -5, )"
                         R"("sections": 2, "mullionHeightAboveBase": 500, "mullionWidth": 35})"),
                     QStringLiteral("door 2 (\u201CB\u201D): Invalid Door Width")},
        TRefusalCase{"details_not_object",
                     R"({"format": "doorsketch-job", "version": 1, "details": "", "doors": []})",
                     QStringLiteral("\u201Cdetails\u201D must be an object")},
        TRefusalCase{"unknown_unit", Details(R"({"unit": "ft"})"), DetailMustBe("unit", kUnits)},
        TRefusalCase{"unit_not_text", Details(R"({"unit": 1})"), DetailMustBe("unit", kUnits)},
        TRefusalCase{"unknown_paper", Details(R"({"paper": "A5"})"),
                     DetailMustBe("paper", kPapers)},
        TRefusalCase{"paper_in_other_case", Details(R"({"paper": "a4"})"),
                     DetailMustBe("paper", kPapers)},
        TRefusalCase{"paper_not_text", Details(R"({"paper": 4})"), DetailMustBe("paper", kPapers)},
        TRefusalCase{"step_not_offered", Details(R"({"step": "1/3"})"),
                     DetailMustBe("step", kSteps)},
        TRefusalCase{"step_as_a_number", Details(R"({"step": 16})"), DetailMustBe("step", kSteps)},
        TRefusalCase{"customer_not_text", Details(R"({"customer": []})"),
                     DetailMustBe("customer", "a text")},
        TRefusalCase{"door_reference_in_details", Details(R"({"door": "D1"})"),
                     QStringLiteral("details: \u201Cdoor\u201D is not a field of the details")},
        TRefusalCase{"allowance_as_text", Details(R"({"panelAllowance": "8"})"),
                     DetailMustBe("panelAllowance", kNotNegative)},
        TRefusalCase{"negative_allowance", Details(R"({"jointAllowance": -1})"),
                     DetailMustBe("jointAllowance", kNotNegative)},
        TRefusalCase{"fractional_allowance", Details(R"({"jointAllowance": 2.5})"),
                     DetailMustBe("jointAllowance", kNotNegative)},
        TRefusalCase{"allowance_above_the_bound", Details(R"({"jointAllowance": 1000001})"),
                     DetailMustBe("jointAllowance", "1000000 or less")},
        TRefusalCase{"allowance_beyond_32_bits", Details(R"({"panelAllowance": 3000000000})"),
                     DetailMustBe("panelAllowance", "1000000 or less")},
        TRefusalCase{
            "reference_too_long", Door("reference", LongText(door::kMaxLineTextChars + 1).c_str()),
            QStringLiteral("door 1: \u201Creference\u201D is longer than 4096 characters")},
        TRefusalCase{"job_name_too_long",
                     Details(("{\"job\": " + LongText(door::kMaxLineTextChars + 1) + "}").c_str()),
                     QStringLiteral("details: \u201Cjob\u201D is longer than 4096 characters")},
        TRefusalCase{"notes_too_long",
                     Details(("{\"notes\": " + LongText(door::kMaxNotesChars + 1) + "}").c_str()),
                     QStringLiteral("details: \u201Cnotes\u201D is longer than 16384 characters")},
        TRefusalCase{
            "reference_forging_a_second_line",
            BadDoorNamed(R"("\u001b[2KX\r\nCould not open \u201Cy\u201D: it is fine.")"),
            QStringLiteral("door 1 (\u201C\\x1b[2KX\\r\\nCould not open \u201Cy\u201D: it is "
                           "fine.\u201D): Invalid Door Width")},
        TRefusalCase{"reference_with_unicode_controls",
                     BadDoorNamed(R"("\u0085A\u202eB\u2028\t\u007f")"),
                     QStringLiteral("door 1 (\u201C\\u0085A\\u202eB\\u2028\\t\\x7f\u201D): "
                                    "Invalid Door Width")},
        TRefusalCase{"unknown_key_with_controls",
                     R"({"format": "doorsketch-job", "version": 1, "doors": [], "a\tb\u0000": 1})",
                     QStringLiteral("\u201Ca\\tb\\x00\u201D is not a field of a job")},
        TRefusalCase{
            "unknown_key_of_a_megabyte",
            QByteArray(R"({"format": "doorsketch-job", "version": 1, "doors": [], ")") +
                QByteArray(1 << 20, 'k') + R"(": 1})",
            QStringLiteral("\u201C%1\u2026\u201D is not a field of a job").arg(QString(100, u'k'))},
        TRefusalCase{"repeated_quantity", Door("quantity", R"(-5, "quantity": 2)"),
                     QStringLiteral("door 1: \u201Cquantity\u201D is given more than once")},
        TRefusalCase{"repeated_key_spelt_with_an_escape",
                     Door("quantity", R"(2, "quanti\u0074y": 2)"),
                     QStringLiteral("door 1: \u201Cquantity\u201D is given more than once")},
        TRefusalCase{"repeated_top_level_field",
                     R"({"format": "doorsketch-job", "version": 1, "doors": [], "doors": []})",
                     QStringLiteral("\u201Cdoors\u201D is given more than once")},
        TRefusalCase{"repeated_detail", Details(R"({"unit": "mm", "unit": "cm"})"),
                     QStringLiteral("details: \u201Cunit\u201D is given more than once")},
        TRefusalCase{"raw_newline_in_a_reference", Door("reference", "\"D\n1\""),
                     QStringLiteral("door 1: ") + kUnescaped + QStringLiteral("(\\n)")},
        TRefusalCase{"raw_nul_in_the_notes", Details(R"({"notes": "a#b"})").replace('#', '\0'),
                     QStringLiteral("details: ") + kUnescaped + QStringLiteral("(\\x00)")},
        TRefusalCase{
            "raw_escape_in_a_key",
            "{\"format\": \"doorsketch-job\", \"version\": 1, \"doors\": [], \"\x1b[2J\": 1}",
            kUnescaped + QStringLiteral("(\\x1b)")},
        TRefusalCase{"lone_high_surrogate", Door("reference", R"("\ud800")"),
                     QStringLiteral("door 1: ") + kLone + QStringLiteral("(\\ud800)")},
        TRefusalCase{"lone_low_surrogate", Door("reference", R"("x\udc00")"),
                     QStringLiteral("door 1: ") + kLone + QStringLiteral("(\\udc00)")},
        TRefusalCase{"high_surrogate_before_no_low", Door("reference", R"("\ud800\u0041")"),
                     QStringLiteral("door 1: ") + kLone + QStringLiteral("(\\ud800)")},
        TRefusalCase{"surrogates_in_the_wrong_order", Details(R"({"job": "\ude00\ud83d"})"),
                     QStringLiteral("details: ") + kLone + QStringLiteral("(\\ude00)")},
        TRefusalCase{"too_many_doors",
                     [] {
                       // With this first one, 100001 doors, one more than allowed. None has a
                       // reference, yet the message is about their number, so the count has to be
                       // checked before the first door is read.
                       QByteArray doors = "{}";
                       for (int i = 0; i < 100'000; ++i) doors += ",{}";
                       // The lambda is called on the spot and its bytes, some 300 kB, are kept in
                       // the row. The next row is one byte over the size limit and all spaces: the
                       // size must be refused before the content is parsed, or the message would
                       // be that of a file that is no job.
                       return Job(doors.constData());
                     }(),
                     QStringLiteral("it has more than 100000 doors")},
        TRefusalCase{"larger_than_64_MiB", QByteArray(kMaxFileBytes + 1, ' '),
                     QStringLiteral("it is larger than 64 MiB")}),
    doortest::TRowName{});

}  // namespace
}  // namespace jobfile
