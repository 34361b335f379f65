#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <variant>

#include "JobFile.h"
#include "RowName.h"

namespace jobfile {
namespace {

using door::TJob;

// Texts compared as UTF-8, so that a failure prints them readably.
std::string Utf8(const QString& text) { return text.toStdString(); }

TJob SampleJob() {
  TJob job;
  job.Details = {.Job = "Hall \u00e9t\u00e9",
                 .Customer = "Smith & Sons, \"North\"",
                 .DoorRef = "",  // each sheet names its own door
                 .DrawnBy = "AB",
                 .Date = "2026-12-24",
                 .Notes = "line one\nline two",
                 .Unit = door::TUnit::Mm,
                 .Allowances = {.Joint = 25, .Panel = 8},
                 .Paper = door::TPaper::Letter};
  job.Doors = {{"D1", 2, {2100, 1018, 2, 500, 35}},
               {"", 1, {3, 1, 1, 1, 1}},  // the smallest door the checks pass
               {"Back \u2116 3", 2147483647, {2147483647, 2147483647, 4, 1, 1073741823}}};
  return job;
}

TEST(JobFile, RoundTripKeepsEveryValue) {
  const TJob job = SampleJob();
  const TJobFileContents read = ParseJobFile(JobFileBytes(job));
  ASSERT_TRUE(std::holds_alternative<TJob>(read)) << Utf8(std::get<TJobFileProblem>(read).Text);
  EXPECT_EQ(std::get<TJob>(read), job);
}

TEST(JobFile, EmptyJobAndDefaultDetails) {
  const auto read = ParseJobFile(R"({"format": "doorsketch-job", "version": 1, "doors": []})");
  ASSERT_TRUE(std::holds_alternative<TJob>(read));
  EXPECT_EQ(std::get<TJob>(read), TJob{});
}

TEST(JobFile, SavedFileReadsBackAndNamesItsFormat) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("order.doorjob"));
  ASSERT_EQ(WriteJobFile(name, SampleJob()), std::nullopt);
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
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
  const auto problem = WriteJobFile(blocked, TJob{});
  ASSERT_TRUE(problem.has_value());
  EXPECT_TRUE(problem->startsWith(QStringLiteral("Could not save \u201C%1\u201D: ").arg(blocked)))
      << Utf8(*problem);
  const auto read = ReadJobFile(name);
  ASSERT_TRUE(std::holds_alternative<TJob>(read));
  EXPECT_EQ(std::get<TJob>(read), SampleJob());
}

TEST(JobFile, MissingFileNamesItself) {
  const auto read = ReadJobFile(QStringLiteral("/nonexistent/a.doorjob"));
  ASSERT_TRUE(std::holds_alternative<TJobFileProblem>(read));
  EXPECT_TRUE(std::get<TJobFileProblem>(read).Text.startsWith(
      QStringLiteral("Could not open \u201C/nonexistent/a.doorjob\u201D: ")));
}

// A file the reader refuses, and the one problem it names.
struct TRefusalCase {
  std::string Name;
  QByteArray Bytes;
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
  return QByteArray(R"({"format": "doorsketch-job", "version": 1, "doors": [)") + doors + "]}";
}

// A door with one field's JSON text changed.
QByteArray Door(const char* field, const char* value) {
  QByteArray door =
      R"({"reference": "D1", "quantity": 2, "height": 2100, "width": 1018, "sections": 2, )"
      R"("mullionHeightAboveBase": 500, "mullionWidth": 35})";
  const QByteArray quoted = QByteArray("\"") + field + "\": ";
  const qsizetype at = door.indexOf(quoted) + quoted.size();
  const qsizetype end = door.indexOf(',', at) < 0 ? door.indexOf('}', at) : door.indexOf(',', at);
  return Job(door.replace(at, end - at, value).constData());
}

// A job of no doors whose details are the given JSON object.
QByteArray Details(const char* details) {
  return QByteArray(R"({"format": "doorsketch-job", "version": 1, "details": )") + details +
         R"(, "doors": []})";
}

// The refusal of a detail's value.
QString DetailMustBe(const char* name, const char* mustBe) {
  return QStringLiteral("details: \u201C%1\u201D must be %2")
      .arg(QLatin1String(name), QString::fromUtf8(mustBe));
}
const char* const kUnits =
    "\u201C\u201D, \u201Cmm\u201D, \u201Ccm\u201D, \u201Cm\u201D or \u201Cin\u201D";
const char* const kPapers = "\u201CA4\u201D, \u201CA3\u201D or \u201CLetter\u201D";
const char* const kNotNegative = "a whole number, 0 or more";

const QString kD1 = QStringLiteral("door 1 (\u201CD1\u201D): ");
const QString kVersionRange =
    QStringLiteral("its \u201Cversion\u201D must be a whole number from 1 to 2147483647");
const char* const kWholeRange = " must be a whole number from -2147483648 to 2147483647";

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
        TRefusalCase{"later_version", R"({"format": "doorsketch-job", "version": 2, "doors": []})",
                     QStringLiteral("it was saved by a later Door Sketch (job version 2; this one "
                                    "reads version 1)")},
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
        TRefusalCase{"too_many_doors",
                     [] {
                       QByteArray doors = "{}";
                       for (int i = 0; i < 100'000; ++i) doors += ",{}";
                       return Job(doors.constData());
                     }(),
                     QStringLiteral("it has more than 100000 doors")},
        TRefusalCase{"larger_than_64_MiB", QByteArray(kMaxFileBytes + 1, ' '),
                     QStringLiteral("it is larger than 64 MiB")}),
    doortest::TRowName{});

}  // namespace
}  // namespace jobfile
