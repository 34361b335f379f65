#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JobSheets.h"
#include "RowName.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

// A page's texts in bold, or the others, in the order it has them.
std::vector<TSheetText> InWeight(const TCutListPage& page, bool bold) {
  std::vector<TSheetText> texts;
  for (const TSheetText& text : page.Texts) {
    if (text.Bold == bold) texts.push_back(text);
  }
  return texts;
}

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
// the printable width: 40 characters on A4. The title block below the
// list is nine rows of 14.4 pt and the program's of 12, 141.6 pt, with a
// line's gap above it: 59 lines to a sheet of A4 (95 on A3). Each group of
// stock takes three lines beside its pieces': its heading, its total and
// a blank.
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
  using TKind = TJobCutListLayout::TLine::TKind;
  const TCutListSheetsCase& row = GetParam();
  const TTextMeasure measure = FixedAdvanceMeasure();
  const TJobCutListLayout sheets = LayoutJobCutList(row.Job, measure);
  EXPECT_EQ(sheets.LinesPerSheet, row.LinesPerSheet);
  EXPECT_EQ(sheets.Lines.size(), row.Lines);
  const auto ofAPiece = [](const TJobCutListLayout::TLine& line) {
    return line.Kind == TKind::Piece || line.Kind == TKind::Doors;
  };
  std::size_t firstPieceLines = 0, pieceLines = 0;
  for (const auto& line : sheets.Lines) {
    firstPieceLines += ofAPiece(line) && line.Piece == 0 ? 1u : 0u;
    pieceLines += ofAPiece(line) ? 1u : 0u;
  }
  EXPECT_EQ(firstPieceLines, row.LinesOfFirstPiece);
  EXPECT_EQ(sheets.Sheets(), row.Sheets);

  // The wrapped lines give the doors back whole, each piece's first line
  // carrying its cells.
  std::string doors;
  for (const auto& line : sheets.Lines) {
    if (!ofAPiece(line) || line.Piece != 0) continue;
    doors += (doors.empty() ? "" : " ") + line.Text;
  }
  EXPECT_EQ(doors, sheets.Stock.Rows.empty() ? "" : JoinedDoors(sheets.Stock.Rows[0].Doors));

  // Every sheet's texts inside the margins, none over another (the title
  // block's included), each with the room it needs unless it is cut
  // short; the lines of all sheets are every line once.
  std::size_t painted = 0;
  const std::int64_t sheetCount = JobSheetCount(row.Job, sheets);
  for (std::int64_t index = 0; index < sheets.Sheets(); ++index) {
    const TCutListPage sheet = CutListPage(sheets, index, index + 1, sheetCount);
    const std::vector<TSheetText>& texts = sheet.Texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const TSheetText& text = texts[i];
      EXPECT_TRUE(BoxInside(text.Box, sheets.Printable)) << text.Text;
      if (!text.Elide) {
        EXPECT_LE(measure.Width(text.Text, text.Size), text.Box.W) << text.Text;
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(BoxesOverlap(Inset(text.Box), texts[j].Box))
            << text.Text << " | " << texts[j].Text;
      }
    }
    for (const TSheetText& text : InWeight(sheet, false)) {
      // One text a line in the doors column, the piece's cells beside it;
      // the title block's start further right.
      const double x = text.Box.X - sheets.Printable.X;
      painted += x >= 0.6 * sheets.Printable.W && x < 0.63 * sheets.Printable.W ? 1 : 0;
    }
  }
  EXPECT_EQ(painted, pieceLines);
}

INSTANTIATE_TEST_SUITE_P(
    JobSheets, JobCutListSheets,
    ::testing::Values(
        // A door's eight pieces, a line each, in three groups: the members
        // 35 wide, the right stile 36 wide, the openings.
        TCutListSheetsCase{"one_door", JobOf(1, "D", false, TPaper::A4), 59, 17, 1, 1},
        // Twelve doors, "Door-1" to "Door-12", five to a line: three lines
        // a piece.
        TCutListSheetsCase{"doors_column_wraps", JobOf(12, "Door-", false, TPaper::A4), 59, 33, 3,
                           1},
        // Stiles, mullions and upper openings of each door apart, the rails,
        // mid rails and lower openings of all merged with their eighteen
        // doors in two lines: more lines than a sheet of A4 holds, fewer
        // than one of A3.
        TCutListSheetsCase{"continues_onto_a_second_sheet", JobOf(18, "D", true, TPaper::A4), 59,
                           89, 1, 2},
        TCutListSheetsCase{"a3_holds_more", JobOf(18, "D", true, TPaper::A3), 95, 89, 1, 1},
        TCutListSheetsCase{"no_doors", JobOf(0, "D", false, TPaper::A4), 59, 0, 0, 1},
        // Twelve doors, half of them in oak: the members of each half in
        // groups of their own, each row's six doors in two lines; the
        // openings (oak is the frame's) of all twelve in three: 45.
        TCutListSheetsCase{"timber_in_groups_of_its_own", TimberedJob(), 59, 45, 2, 1}),
    doortest::TRowName{});

TEST(JobSheets, SheetsAreNumberedDoorsFirstThenTheCutList) {
  const TJob job = JobOf(30, "D", true, TPaper::A4);
  const TJobCutListLayout cutList = LayoutJobCutList(job, FixedAdvanceMeasure());
  // 30 x 4 pieces apart, four merged of thirty doors in four lines each,
  // three groups: 145 lines.
  ASSERT_EQ(cutList.Sheets(), 3);
  EXPECT_EQ(JobSheetCount(job, cutList), 33);
  EXPECT_EQ(JobSheetDoor(job.Doors[2], 3, 33), "D3, 2 off, sheet 3 of 33");
  const TCutListPage last = CutListPage(cutList, 2, 33, 33);
  ASSERT_FALSE(InWeight(last, true).empty());
  EXPECT_EQ(InWeight(last, true).front().Text, "Cut list of the job: sheet 33 of 33");
  // The third sheet goes on where the second stopped, inside the
  // openings, its column heads again above it, and ends with their total:
  // 30 doors of two, each of two upper and two lower.
  EXPECT_EQ(InWeight(last, true).size(), 7u);
  std::vector<std::string> texts;
  for (const TSheetText& text : InWeight(last, false)) texts.push_back(text.Text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "240 pieces"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Cut list, sheet 33 of 33"), texts.end());
}

TEST(JobSheets, HeadsNameTheUnitAndGroupsTheirStock) {
  TJob job = JobOf(1, "D", false, TPaper::Letter);
  job.Details.Unit = TUnit::Mm;
  const TJobCutListLayout cutList = LayoutJobCutList(job, FixedAdvanceMeasure());
  EXPECT_NEAR(cutList.Width, 612, 0.01);  // Letter upright
  std::vector<std::string> heads;
  for (const TSheetText& text : InWeight(CutListPage(cutList, 0, 2, 2), true)) {
    heads.push_back(text.Text);
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"Cut list of the job: sheet 2 of 2", "Mark", "Piece",
                                             "Qty", "Length (mm)", "Width (mm)", "Doors",
                                             "Members, 35 wide", "Members, 36 wide", "Openings"}));
}

// A timber named in any door makes groups of its own, named by their
// heading, each with its volume, and the job's over all.
TEST(JobSheets, TimberIsGroupedWithItsVolume) {
  TJob job = TimberedJob();
  job.Details.Unit = TUnit::Mm;
  const TJobCutListLayout cutList = LayoutJobCutList(job, FixedAdvanceMeasure());
  const TCutListPage sheet = CutListPage(cutList, 0, 13, 13);
  std::vector<std::string> bold, texts;
  for (const TSheetText& text : InWeight(sheet, true)) bold.push_back(text.Text);
  for (const TSheetText& text : InWeight(sheet, false)) texts.push_back(text.Text);
  EXPECT_EQ(
      std::vector<std::string>(bold.begin() + 7, bold.end()),
      (std::vector<std::string>{
          "Members, 35 wide", "Members, 36 wide", "Members, Oak, 45 thick, 35 wide",
          "Members, Oak, 45 thick, 36 wide", "Openings", "Timber over the job: 0.172 m\xC2\xB3"}));
  // Door-1's stiles first, marked, no timber named: straight on to its
  // doors.
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 7),
            (std::vector<std::string>{"S1", "Stile", "12", "2100", "35",
                                      "Door-1, Door-3, Door-5, Door-7, Door-9,", "Door-11"}));
  // Six oak doors of two: 12 stiles of 2100, 12 mullions of 2030, 24
  // rails of 947, 24 mid rails of 456: 83232 x 35 x 45 mm.
  EXPECT_NE(
      std::find(texts.begin(), texts.end(), "72 pieces, running length 83232, 0.131 m\xC2\xB3"),
      texts.end());
}

}  // namespace
}  // namespace door
