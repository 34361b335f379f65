#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JobSheets.h"
#include "RowName.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

using doortest::FixedAdvanceMeasure;

// A job of `count` doors named `prefix` and their number; with `distinct`
// each is 10 taller than the last, so only the pieces across the door
// merge, else every piece comes from every door.
TJob JobOf(int count, const std::string& prefix, bool distinct, TPaper paper) {
  TJob job;
  job.Details.Paper = paper;
  for (int i = 1; i <= count; ++i) {
    job.Doors.push_back(
        {prefix + std::to_string(i), 2, {2100 + (distinct ? 10 * i : 0), 1018, 2, 500, 35}});
  }
  return job;
}

// JobOf(12, "Door-", false, A4) with every second door in an oak frame
// 45 thick.
TJob TimberedJob() {
  TJob job = JobOf(12, "Door-", false, TPaper::A4);
  for (std::size_t i = 1; i < job.Doors.size(); i += 2) {
    job.Doors[i].Construction.Frame = {"Oak", 45};
  }
  return job;
}

// Lines one below another touch, each box's bottom the next one's top
// give or take a rounding: a millionth of a point in from each edge.
TBox Inset(const TBox& box) {
  constexpr double kTolerance = 1e-6;
  return {box.X + kTolerance, box.Y + kTolerance, box.W - 2 * kTolerance, box.H - 2 * kTolerance};
}

// With FixedAdvanceMeasure a line is 9.6 pt and the doors column 0.38 of
// the printable width: 40 characters on A4, 74 lines to a sheet (111 on
// A3).
struct TCutListSheetsCase {
  const char* Name;
  TJob Job;
  std::size_t LinesPerSheet;
  std::size_t Lines;
  std::size_t LinesOfFirstPiece;
  std::int64_t Sheets;  // of the cut list
};

class JobCutListSheets : public ::testing::TestWithParam<TCutListSheetsCase> {};

TEST_P(JobCutListSheets, LinesWrapAndContinueWithoutOverlapping) {
  const TCutListSheetsCase& row = GetParam();
  const TTextMeasure measure = FixedAdvanceMeasure();
  const TJobCutListSheets sheets = LayoutJobCutList(row.Job, measure);
  EXPECT_EQ(sheets.LinesPerSheet, row.LinesPerSheet);
  EXPECT_EQ(sheets.Lines.size(), row.Lines);
  std::size_t firstPieceLines = 0;
  for (const auto& line : sheets.Lines) firstPieceLines += line.Piece == 0 ? 1 : 0;
  EXPECT_EQ(firstPieceLines, row.LinesOfFirstPiece);
  EXPECT_EQ(sheets.Sheets(), row.Sheets);

  // The wrapped lines give the doors back whole, each piece's first line
  // carrying its cells.
  std::string doors;
  for (const auto& line : sheets.Lines) {
    if (line.Piece != 0) continue;
    doors += (doors.empty() ? "" : " ") + line.Doors;
  }
  std::string expected;
  for (const std::string& reference :
       sheets.List.empty() ? std::vector<std::string>() : sheets.List[0].Doors) {
    expected += (expected.empty() ? "" : ", ") + reference;
  }
  EXPECT_EQ(doors, expected);

  // Every sheet's texts inside the margins, none over another, each with
  // the room it needs; the lines of all sheets are every line once.
  std::size_t painted = 0;
  const std::int64_t sheetCount = JobSheetCount(row.Job, sheets);
  for (std::int64_t index = 0; index < sheets.Sheets(); ++index) {
    const TJobCutListSheet sheet = JobCutListSheet(sheets, index, index + 1, sheetCount);
    std::vector<TSheetText> texts = sheet.Bold;
    texts.insert(texts.end(), sheet.Texts.begin(), sheet.Texts.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const TSheetText& text = texts[i];
      EXPECT_TRUE(BoxInside(text.Box, sheets.Printable)) << text.Text;
      EXPECT_LE(measure.Width(text.Text, text.Size), text.Box.W) << text.Text;
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(BoxesOverlap(Inset(text.Box), texts[j].Box))
            << text.Text << " | " << texts[j].Text;
      }
    }
    for (const TSheetText& text : sheet.Texts) {
      // One text a line in the doors column, the piece's cells beside it.
      painted += text.Box.X >= sheets.Printable.X + 0.6 * sheets.Printable.W ? 1 : 0;
    }
  }
  EXPECT_EQ(painted, sheets.Lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    JobSheets, JobCutListSheets,
    ::testing::Values(
        // A door's eight pieces, a line each.
        TCutListSheetsCase{"one_door", JobOf(1, "D", false, TPaper::A4), 74, 8, 1, 1},
        // Twelve doors, "Door-1" to "Door-12", five to a line: three lines
        // a piece.
        TCutListSheetsCase{"doors_column_wraps", JobOf(12, "Door-", false, TPaper::A4), 74, 24, 3,
                           1},
        // Stiles, mullions and openings of each door apart, the rails of all
        // merged with their twenty doors wrapped: more lines than a sheet
        // of A4 holds, fewer than one of A3.
        TCutListSheetsCase{"continues_onto_a_second_sheet", JobOf(20, "D", true, TPaper::A4), 74,
                           92, 1, 2},
        TCutListSheetsCase{"a3_holds_more", JobOf(20, "D", true, TPaper::A3), 111, 88, 1, 1},
        TCutListSheetsCase{"no_doors", JobOf(0, "D", false, TPaper::A4), 74, 0, 0, 1},
        // Twelve doors, half of them in oak: the doors column 0.23 of the
        // width, 24 characters, three doors to a line. A door's eight
        // pieces with no timber named, six rows of two lines; their openings
        // (oak is the frame's) from all twelve doors in five lines each;
        // the six frame pieces again in oak, in two lines each: 34.
        TCutListSheetsCase{"timber_columns", TimberedJob(), 74, 34, 2, 1}),
    doortest::TRowName{});

TEST(JobSheets, SheetsAreNumberedDoorsFirstThenTheCutList) {
  const TJob job = JobOf(30, "D", true, TPaper::A4);
  const TJobCutListSheets cutList = LayoutJobCutList(job, FixedAdvanceMeasure());
  ASSERT_EQ(cutList.Sheets(), 2);
  EXPECT_EQ(JobSheetCount(job, cutList), 32);
  EXPECT_EQ(JobSheetDoor(job.Doors[2], 3, 32), "D3, 2 off, sheet 3 of 32");
  const TJobCutListSheet last = JobCutListSheet(cutList, 1, 32, 32);
  ASSERT_FALSE(last.Bold.empty());
  EXPECT_EQ(last.Bold.front().Text, "Cut list of the job: sheet 32 of 32");
  // The second sheet goes on where the first stopped, its column heads
  // again above it.
  EXPECT_EQ(last.Bold.size(), 6u);
  ASSERT_FALSE(last.Texts.empty());
  EXPECT_EQ(last.Texts.back().Text, cutList.Lines.back().Doors);
}

TEST(JobSheets, HeadsNameTheUnit) {
  TJob job = JobOf(1, "D", false, TPaper::Letter);
  job.Details.Unit = TUnit::Mm;
  const TJobCutListSheets cutList = LayoutJobCutList(job, FixedAdvanceMeasure());
  EXPECT_NEAR(cutList.Width, 612, 0.01);  // Letter upright
  std::vector<std::string> heads;
  for (const TSheetText& text : JobCutListSheet(cutList, 0, 2, 2).Bold) heads.push_back(text.Text);
  EXPECT_EQ(heads, (std::vector<std::string>{"Cut list of the job: sheet 2 of 2", "Piece", "Qty",
                                             "Length (mm)", "Width (mm)", "Doors"}));
}

// A timber named in any door gives the list its columns; a row without
// one leaves them empty.
TEST(JobSheets, TimberHasColumnsOfItsOwn) {
  TJob job = TimberedJob();
  job.Details.Unit = TUnit::Mm;
  const TJobCutListSheets cutList = LayoutJobCutList(job, FixedAdvanceMeasure());
  const TJobCutListSheet sheet = JobCutListSheet(cutList, 0, 13, 13);
  std::vector<std::string> heads, first;
  for (const TSheetText& text : sheet.Bold) heads.push_back(text.Text);
  for (std::size_t i = 0; i < 6; ++i) first.push_back(sheet.Texts[i].Text);
  EXPECT_EQ(heads, (std::vector<std::string>{"Cut list of the job: sheet 13 of 13", "Piece", "Qty",
                                             "Length (mm)", "Width (mm)", "Thick (mm)", "Material",
                                             "Doors"}));
  // Door-1's stiles, no timber named: straight on to its doors.
  EXPECT_EQ(first, (std::vector<std::string>{"Stile", "12", "2100", "35", "Door-1, Door-3, Door-5,",
                                             "Door-7, Door-9, Door-11"}));
  const auto oak = std::find_if(sheet.Texts.begin(), sheet.Texts.end(),
                                [](const TSheetText& text) { return text.Text == "Oak"; });
  ASSERT_NE(oak, sheet.Texts.end());
  EXPECT_EQ((oak - 1)->Text, "45");
  EXPECT_TRUE(oak->Elide);
}

}  // namespace
}  // namespace door
