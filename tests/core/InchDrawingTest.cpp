/*
 * Checks drawings, cut lists and CSV for doors measured in inches, where a length is a whole count
 * of steps and a step is a fraction of an inch. The first tests take the step, the scale list and
 * the scale wording one function at a time. The middle ones send a single door, worked out by hand
 * in sixteenths, through the shop drawing, sheet, notes, job cut list and CSV, and compare each
 * with the shared constants. The last ones lay out doors over many steps, sizes and papers. Since
 * sheet texts are found by position, those tests rely on the order in which the layout emits them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CutListCsv.h"
#include "DrawingScale.h"
#include "JobCutList.h"
#include "JobSheets.h"
#include "JobStock.h"
#include "RowName.h"
#include "SampleDoors.h"
#include "Sheet.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

using doortest::FixedAdvanceMeasure;

const std::string kProgram = "Door Sketch 1.0.0";

// Fields not set here keep their defaults, so a drawing made from these details has the default
// allowances and construction. The default paper matters too: the 1:12 expected further down holds
// for Letter.
TDrawingDetails Details(TUnit unit, std::int32_t stepsPerUnit, TPaper paper = TPaper::Letter) {
  TDrawingDetails details;
  details.Unit = unit;
  details.StepsPerUnit = stepsPerUnit;
  details.Paper = paper;
  return details;
}

// The step the details count in, and what it makes of points and of the
// title block's unit row.
struct TStepCase {
  const char* Name;
  TUnit Unit;
  std::int32_t StepsPerUnit;
  std::int32_t Counted;  // the steps per unit the details' lengths are in
  // In inches this is 72 points over the counted steps: 72 / 16 = 4.5, 72 / 32 = 2.25. A drawing
  // with no unit has no size on paper, hence 0.
  double PointsPerStep;
  const char* UnitRow;
};

class StepOf : public ::testing::TestWithParam<TStepCase> {};

// Counted is kept apart from StepsPerUnit because the requested step is not always the one used. A
// step of 3 or -16, or 16 with millimetres, must count as 1 in the length format, in the points
// and in the title row alike; if one of them took the raw number, lengths and their labels would
// disagree.
TEST_P(StepOf, CountsPointsAndTitleRow) {
  const TStepCase& row = GetParam();
  const TDrawingDetails details = Details(row.Unit, row.StepsPerUnit);
  EXPECT_EQ(LengthFormatOf(details).StepsPerUnit, row.Counted);
  EXPECT_DOUBLE_EQ(PointsPerStep(details), row.PointsPerStep);
  const std::vector<TTitleRow> rows = TitleRows(details, "", false);
  // Looked up by its label, so the test does not depend on where the row stands in the title
  // block.
  const auto unitRow = std::find_if(rows.begin(), rows.end(),
                                    [](const TTitleRow& title) { return title.Label == "Unit"; });
  // Has to stop the test here, as the next line dereferences the iterator.
  ASSERT_NE(unitRow, rows.end());
  EXPECT_EQ(unitRow->Value, row.UnitRow);
}

INSTANTIATE_TEST_SUITE_P(
    Details, StepOf,
    ::testing::Values(TStepCase{"whole_inches", TUnit::In, 1, 1, 72, "in"},
                      TStepCase{"sixteenths", TUnit::In, 16, 16, 4.5, "in, to 1/16"},
                      TStepCase{"thirty_seconds", TUnit::In, 32, 32, 2.25, "in, to 1/32"},
                      TStepCase{"halves", TUnit::In, 2, 2, 36, "in, to 1/2"},
                      TStepCase{"inches_in_a_step_not_offered", TUnit::In, 3, 1, 72, "in"},
                      TStepCase{"inches_in_a_negative_step", TUnit::In, -16, 1, 72, "in"},
                      TStepCase{"millimetres_stay_whole", TUnit::Mm, 16, 1, 72 / 25.4, "mm"},
                      TStepCase{"no_unit_stays_whole", TUnit::None, 16, 1, 0, "none"}),
    doortest::TRowName{});

TEST(InchScales, ArchitecturalThenDoublingPastAnyDoor) {
  const std::vector<std::int64_t>& scales = StandardScales(TUnit::In);
  // Guards begin() + 10 below, and also demands at least one scale after the ten that are spelled
  // out.
  ASSERT_GT(scales.size(), 10u);
  EXPECT_EQ(std::vector<std::int64_t>(scales.begin(), scales.begin() + 10),
            (std::vector<std::int64_t>{1, 2, 4, 8, 12, 16, 24, 48, 96, 192}));
  // Starts at the last of the ten, so 192 = 2 * 96 is checked first and the doubling joins the
  // list without a gap.
  for (std::size_t i = 9; i < scales.size(); ++i) EXPECT_EQ(scales[i], 2 * scales[i - 1]);
  // Doubling from 192 first passes this bound after 43 steps, at 192 * 2^43, about 1.69e15, still
  // well inside 64 bits.
  EXPECT_GE(scales.back(), 1'000'000'000'000'000);
  for (const TUnit unit : {TUnit::None, TUnit::Mm, TUnit::Cm, TUnit::M}) {
    // Compares addresses, not contents: the other units must return the very list that the call
    // without a unit returns, not an equal copy.
    EXPECT_EQ(&StandardScales(unit), &StandardScales()) << UnitText(unit);
  }
}

struct TScaleTextCase {
  const char* Name;
  std::int64_t Denominator;
  TUnit Unit;
  const char* Text;
};

class ScaleTextOf : public ::testing::TestWithParam<TScaleTextCase> {};

// The bracket depends on both the unit and the denominator. At 1:16 a foot is 12/16 = 3/4 inch on
// paper; at 1:192 it would be 1/16, and the text leaves the bracket out. Millimetres get none even
// at 1:12, a denominator that inches share. A denominator of 0 means no scale, and then the paper
// is not named either.
TEST_P(ScaleTextOf, InchScalesSayInchesToTheFoot) {
  const TScaleTextCase& row = GetParam();
  EXPECT_EQ(ScaleText(row.Denominator, row.Unit, "Letter"), row.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaleTextOf,
    ::testing::Values(
        TScaleTextCase{"full_size", 1, TUnit::In, "1:1 (12\" = 1'-0\") on Letter"},
        TScaleTextCase{"half_size", 2, TUnit::In, "1:2 (6\" = 1'-0\") on Letter"},
        TScaleTextCase{"three_inch", 4, TUnit::In, "1:4 (3\" = 1'-0\") on Letter"},
        TScaleTextCase{"inch_and_a_half", 8, TUnit::In, "1:8 (1 1/2\" = 1'-0\") on Letter"},
        TScaleTextCase{"inch", 12, TUnit::In, "1:12 (1\" = 1'-0\") on Letter"},
        TScaleTextCase{"three_quarter", 16, TUnit::In, "1:16 (3/4\" = 1'-0\") on Letter"},
        TScaleTextCase{"half_inch", 24, TUnit::In, "1:24 (1/2\" = 1'-0\") on Letter"},
        TScaleTextCase{"quarter_inch", 48, TUnit::In, "1:48 (1/4\" = 1'-0\") on Letter"},
        TScaleTextCase{"eighth_inch", 96, TUnit::In, "1:96 (1/8\" = 1'-0\") on Letter"},
        TScaleTextCase{"beyond_the_architectural", 192, TUnit::In, "1:192 on Letter"},
        TScaleTextCase{"inches_not_to_scale", 0, TUnit::In, "Not to scale"},
        TScaleTextCase{"metric_twelve_has_no_feet", 12, TUnit::Mm, "1:12 on Letter"},
        TScaleTextCase{"metric_as_before", 20, TUnit::Cm, "1:20 on Letter"}),
    doortest::TRowName{});

// Read back, the inches in each bracket are 12/n: a foot drawn at 1:n.
TEST(InchScales, InchesToTheFootAreTwelveOverTheDenominator) {
  // Fine enough for each bracket to be a whole number of steps: the smallest, 12/96 = 1/8 inch, is
  // 4 of them.
  constexpr TLengthFormat kThirtySeconds{32};
  for (const std::int64_t n : StandardScales(TUnit::In)) {
    const std::string text = ScaleText(n, TUnit::In, "A4");
    const std::size_t open = text.find('(');
    // Past 96 there is no bracket to cut the inches from, so the loop must move on once that is
    // confirmed.
    if (n > 96) {
      EXPECT_EQ(open, std::string::npos) << text;
      continue;
    }
    ASSERT_NE(open, std::string::npos) << text;
    // Takes what lies between the bracket and the first inch mark. In "1:16 (3/4\" = ..." these
    // are at 5 and 9, which leaves the 3 characters "3/4".
    const std::string inches = text.substr(open + 1, text.find('"') - open - 1);
    const TLengthRead read = ReadLength(inches, kThirtySeconds);
    ASSERT_TRUE(read.Steps) << text;
    // Multiplied out so that nothing is rounded: at 1:16, 3/4 inch is 24 steps, and 24 * 16 = 384
    // = 12 * 32.
    EXPECT_EQ(*read.Steps * n, 12 * kThirtySeconds.StepsPerUnit) << text;
  }
}

// A door worked out by hand in sixteenths: 80 x 32, two sections, the
// mullion 36 up and 2 3/16 wide (so the rails and the muntin are too),
// 4 1/2 stiles, 1 1/2 horns, an oak frame 1 3/4 thick, joints 1 1/4 and
// openings 3/8 on each side. Between the stiles 32 - 9 - 2 3/16 = 20 13/16
// in two is 10 3/8 and 1/16 over, which widens the left opening.
constexpr TLengthFormat kSixteenths{16};

// The text must be a length that ReadLength accepts in sixteenths, because the result is
// dereferenced unchecked. "2 3/16" gives 2 * 16 + 3 = 35.
std::int32_t Sixteenths(const char* text) { return *ReadLength(text, kSixteenths).Steps; }

// In steps this is 1280 x 512 with the mullion 35 wide at 576. The odd 35 is what produces a
// remainder: 512 - 2 * 72 - 35 = 333 halves to 166 with 1 over, so the openings are 167 and 166
// steps, 10 7/16 and 10 3/8.
TDoorSpec HandWorkedDoor() {
  return {.DoorH = Sixteenths("80"),
          .DoorW = Sixteenths("32"),
          .Frames = 2,
          .MullionHOB = Sixteenths("36"),
          .MullionW = Sixteenths("2 3/16")};
}

// The step comes from kSixteenths, the format the texts are read with. If the two differed, the
// same counts would stand for other lengths. TRemainder::Openings sends the odd step to an
// opening, so both stiles stay at 4 1/2.
TDrawingDetails HandWorkedDetails() {
  TDrawingDetails details = Details(TUnit::In, kSixteenths.StepsPerUnit);
  details.Allowances = {.Joint = Sixteenths("1 1/4"), .Panel = Sixteenths("3/8")};
  details.Construction = {
      .Widths = {.LeftStile = Sixteenths("4 1/2"), .RightStile = Sixteenths("4 1/2")},
      .Remainder = TRemainder::Openings,
      .Horn = Sixteenths("1 1/2"),
      .Frame = {"Oak", Sixteenths("1 3/4")}};
  return details;
}

// Below: stile, the wider opening, muntin, opening, stile, the width.
const std::vector<std::string> kHandWorkedWidths = {"4 1/2",  "10 7/16", "2 3/16",
                                                    "10 3/8", "4 1/2",   "32"};
// Up the side: bottom rail, 36 - 2 3/16 below the mid rail, the mid rail,
// 80 - 36 - 2 * 2 3/16 above it, top rail, the mullion's height, the
// height.
const std::vector<std::string> kHandWorkedHeights = {"2 3/16", "33 13/16", "2 3/16", "39 5/8",
                                                     "2 3/16", "36",       "80"};

const std::string kHandWorkedRemainder =
    "The 1/16 left over by dividing the width into 2 openings widens the leftmost opening to "
    "10 7/16";

// Members 2 1/2 longer for their joints, stiles 3 for their horns,
// openings 3/4 larger each way: 10 7/16 + 3/4 = 11 3/16.
const std::vector<std::vector<std::string>> kHandWorkedCutList = {
    {"Piece", "Qty", "Length", "Width", "Thick", "Material"},
    {"Stile", "2", "83", "4 1/2", "1 3/4", "Oak"},
    {"Top rail", "1", "25 1/2", "2 3/16", "1 3/4", "Oak"},
    {"Bottom rail", "1", "25 1/2", "2 3/16", "1 3/4", "Oak"},
    {"Vertical mullion", "1", "78 1/8", "2 3/16", "1 3/4", "Oak"},
    {"Horizontal mullion", "1", "12 15/16", "2 3/16", "1 3/4", "Oak"},
    {"Horizontal mullion", "1", "12 7/8", "2 3/16", "1 3/4", "Oak"},
    {"Upper opening", "1", "40 3/8", "11 3/16", "", ""},
    {"Upper opening", "1", "40 3/8", "11 1/8", "", ""},
    {"Lower opening", "1", "34 9/16", "11 3/16", "", ""},
    {"Lower opening", "1", "34 9/16", "11 1/8", "", ""}};

// The same in decimal inches, exactly.
const std::string kHandWorkedCsv =
    "Piece,Quantity,Length,Width,Unit,Thickness,Material,Note\r\n"
    "Stile,2,83,4.5,in,1.75,Oak,\r\n"
    "Top rail,1,25.5,2.1875,in,1.75,Oak,\r\n"
    "Bottom rail,1,25.5,2.1875,in,1.75,Oak,\r\n"
    "Vertical mullion,1,78.125,2.1875,in,1.75,Oak,\r\n"
    "Horizontal mullion,1,12.9375,2.1875,in,1.75,Oak,\r\n"
    "Horizontal mullion,1,12.875,2.1875,in,1.75,Oak,\r\n"
    "Upper opening,1,40.375,11.1875,in,,,\r\n"
    "Upper opening,1,40.375,11.125,in,,,\r\n"
    "Lower opening,1,34.5625,11.1875,in,,,\r\n"
    "Lower opening,1,34.5625,11.125,in,,,\r\n";

// One door, one off, with the details' own construction, so nothing is multiplied and the job's
// pieces can be held against the single door's tables.
TJob HandWorkedJob() {
  const TDrawingDetails details = HandWorkedDetails();
  return {details, {{"D1", 1, HandWorkedDoor(), details.Construction}}};
}

// Keeps the order of the texts, which the callers below use to find cells by index.
std::vector<std::string> TextsOf(const std::vector<TSheetText>& texts) {
  std::vector<std::string> plain;
  for (const TSheetText& text : texts) plain.push_back(text.Text);
  return plain;
}

TEST(HandWorkedInchDoor, ChainsAndRemainderReadAsReducedFractions) {
  const TShopDrawing drawing =
      MakeShopDrawing(HandWorkedDoor(), HandWorkedDetails().Construction, kSixteenths);
  std::vector<std::string> widths, heights, chains;
  // Dimensions not on the bottom side count as heights. The third list keeps all of them in their
  // original order, for comparison with the sheet.
  for (const TDimension& dimension : drawing.Dimensions) {
    (dimension.Side == TSide::Bottom ? widths : heights).push_back(dimension.Text);
    chains.push_back(dimension.Text);
  }
  EXPECT_EQ(widths, kHandWorkedWidths);
  EXPECT_EQ(heights, kHandWorkedHeights);
  EXPECT_EQ(drawing.RemainderNote, kHandWorkedRemainder);

  const TTextMeasure measure = FixedAdvanceMeasure();
  const TSheet sheet = LayoutSheet(HandWorkedDoor(), HandWorkedDetails(), kProgram, measure);
  // The layout must draw each dimension's text once, worded as in the shop drawing and in the same
  // order.
  EXPECT_EQ(TextsOf(sheet.Drawing.Values), chains);
  // Fractions are wider than the counts of steps they stand for.
  const std::vector<std::string> faults = doortest::SheetFaults(sheet, measure);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(HandWorkedInchDoor, NotesReadAsReducedFractions) {
  const TDrawingDetails details = HandWorkedDetails();
  const std::vector<std::string> notes = {
      "Stiles run through; rails between stiles; mullions between rails", kHandWorkedRemainder,
      "Joint allowance 1 1/4 at each joining end; panel allowance 3/8 on each side of an opening",
      "Horns 1 1/2 at each end of each stile, cut off after glueing",
      "Frame timber Oak, 1 3/4 thick"};
  // The notes are first checked as a plain list, so that a failure in the second half points to
  // the layout and not to the wording.
  EXPECT_EQ(SheetNotes(HandWorkedDoor(), details.Allowances,
                       MakeCutList(HandWorkedDoor(), details.Allowances, details.Construction),
                       details.Construction, kSixteenths),
            notes);

  // On the sheet the notes follow the table's cells, wrapped at blanks.
  const TSheet sheet = LayoutSheet(HandWorkedDoor(), details, kProgram, FixedAdvanceMeasure());
  // 11 rows of 6, headings included, make 66 cells. With the table's title at index 0, the notes
  // begin at 67. This counts the openings' empty thickness and material cells, which hold a place
  // among the texts as well.
  const std::size_t cells = kHandWorkedCutList.size() * kHandWorkedCutList.front().size();
  // Makes the iterator arithmetic below valid and requires at least one line of notes.
  ASSERT_GT(sheet.CutList.Texts.size(), 1 + cells);
  // Joining with blanks undoes the wrapping, so the comparison holds wherever the lines break. It
  // is applied to both sides, as it also loses the boundaries between notes.
  const auto byBlanks = [](const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + text;
    return joined;
  };
  const std::vector<std::string> lines =
      TextsOf({sheet.CutList.Texts.begin() + static_cast<std::ptrdiff_t>(1 + cells),
               sheet.CutList.Texts.end()});
  EXPECT_EQ(byBlanks(lines), byBlanks(notes));
}

TEST(HandWorkedInchDoor, CutListRowsReadAsReducedFractionsOnEverySheet) {
  const TSheet sheet =
      LayoutSheet(HandWorkedDoor(), HandWorkedDetails(), kProgram, FixedAdvanceMeasure());
  ASSERT_EQ(sheet.CutList.Texts.front().Text, "Cut list, sizes in in");
  std::vector<std::vector<std::string>> rows;
  const std::size_t columns = kHandWorkedCutList.front().size();
  for (std::size_t r = 0; r < kHandWorkedCutList.size(); ++r) {
    // Index 0 is the title, so row r starts at 1 + 6r: the first upper opening, row 7, starts at
    // 43.
    const auto from = sheet.CutList.Texts.begin() + static_cast<std::ptrdiff_t>(1 + r * columns);
    rows.push_back(TextsOf({from, from + static_cast<std::ptrdiff_t>(columns)}));
  }
  EXPECT_EQ(rows, kHandWorkedCutList);

  // The job's own sheet, by stock: each piece's name, quantity and sizes
  // as the door's table has them, in another order.
  const TJobCutListLayout cutList = LayoutJobCutList(HandWorkedJob(), FixedAdvanceMeasure());
  // Asks for the cut list's first page, numbered as sheet 2 of 2 since the door's own sheet comes
  // before it.
  const std::vector<std::string> texts = TextsOf(CutListPage(cutList, 0, 2, 2).Texts);
  std::vector<std::vector<std::string>> expected, onTheJobs;
  // Skips the headings and keeps name, quantity, length and width. Thickness and material are
  // dropped because the job's list gives them in its group headings, not in the piece's cells.
  for (std::size_t r = 1; r < kHandWorkedCutList.size(); ++r) {
    expected.emplace_back(kHandWorkedCutList[r].begin(), kHandWorkedCutList[r].begin() + 4);
  }
  for (const TJobCutListLayout::TLine& line : cutList.Lines) {
    // Group headings, totals and wrapped door lines have no cells of their own to compare.
    if (line.Kind != TJobCutListLayout::TLine::TKind::Piece) continue;
    // The mark comes first among a piece's cells, followed by its name, quantity, length and
    // width, so the four texts after it are the ones wanted.
    const auto mark = std::find(texts.begin(), texts.end(), cutList.Stock.Rows[line.Piece].Mark);
    // With mark + 4 inside the list, the end of the copied range, mark + 5, is at most end().
    ASSERT_LT(mark + 4, texts.end());
    onTheJobs.emplace_back(mark + 1, mark + 5);
  }
  // The job orders pieces by stock and the door's table does not, so both are sorted. Repeated
  // rows survive sorting, so a lost or doubled piece would still show.
  std::sort(expected.begin(), expected.end());
  std::sort(onTheJobs.begin(), onTheJobs.end());
  EXPECT_EQ(onTheJobs, expected);
}

// A sixteenth is 0.0625, so any count of them ends within four decimals and can be written without
// rounding: 35 / 16 = 2.1875. The same text must come from the sheet's pieces and from the job's
// cut list.
TEST(HandWorkedInchDoor, CsvReadsAsExactDecimalInches) {
  const TDrawingDetails details = HandWorkedDetails();
  const TSheet sheet = LayoutSheet(HandWorkedDoor(), details, kProgram, FixedAdvanceMeasure());
  EXPECT_EQ(CutListCsv(sheet.Pieces, "in", sheet.Format), kHandWorkedCsv);
  const TJob job = HandWorkedJob();
  EXPECT_EQ(CutListCsv(JobCutPieces(MakeJobCutList(job, job.Details.Allowances)), "in",
                       LengthFormatOf(job.Details)),
            kHandWorkedCsv);
  // The job's own, by stock, with its doors and marks.
  const std::string jobCsv = JobCutListCsv(MakeJobStock(job), "in", LengthFormatOf(job.Details));
  // The line breaks at both ends make this match a whole row, including the empty note before the
  // door and the mark.
  EXPECT_NE(jobCsv.find("\r\nStile,2,83,4.5,in,1.75,Oak,,D1,S1\r\n"), std::string::npos) << jobCsv;
}

// An 80 x 32 inch door, two sections, 2 inch members, the mullion 36 up,
// counted in `stepsPerUnit`.
TDoorSpec InchDoor(std::int32_t stepsPerUnit) {
  // Scaling each length by the step keeps the door's real size: at 16 it is 1280 x 512 steps,
  // still 80 x 32 inches.
  return {.DoorH = 80 * stepsPerUnit,
          .DoorW = 32 * stepsPerUnit,
          .Frames = 2,
          .MullionHOB = 36 * stepsPerUnit,
          .MullionW = 2 * stepsPerUnit};
}

// Relies on a value directly following its label in the title block. A missing label gives an
// empty string, which then fails the caller's comparison.
std::string TitleValue(const TSheet& sheet, const std::string& label) {
  const auto& texts = sheet.TitleBlock.Texts;
  const auto at = std::find_if(texts.begin(), texts.end(),
                               [&](const TSheetText& text) { return text.Text == label; });
  return at == texts.end() ? "" : (at + 1)->Text;
}

// Counted in whole inches or in any finer step, a door is the same size
// on paper, at the largest inch scale at which it fits: 80 inches is 480
// points at 1:12, inside Letter's 707 between the margins; at 1:8 it
// would be 720.
TEST(InchSheet, TheStepChangesNeitherTheScaleNorTheDrawnSize) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  for (const std::int32_t per : kAllSteps) {
    const TDoorSpec spec = InchDoor(per);
    const TSheet sheet = LayoutSheet(spec, Details(TUnit::In, per), kProgram, measure);
    EXPECT_EQ(sheet.ScaleDenominator, 12) << per;
    // Points per step on paper. In sixteenths this is 72 / 16 / 12 = 0.375, and 1280 steps of it
    // are again 480 points.
    EXPECT_DOUBLE_EQ(sheet.Scale, 72.0 / per / 12) << per;
    const TPageRect& outline = sheet.Drawing.Rects.front();
    // Compared with a tolerance because coordinates built from fractional scales may carry
    // rounding. The expected sizes are 480 and 192 points at any step.
    EXPECT_NEAR(outline.Y2 - outline.Y1, 80 * 72 / 12.0, 1e-6) << per;
    EXPECT_NEAR(outline.X2 - outline.X1, 32 * 72 / 12.0, 1e-6) << per;
    EXPECT_EQ(TitleValue(sheet, "Scale"), "1:12 (1\" = 1'-0\") on Letter") << per;
    // A whole-inch step shows the bare unit, as in the first table; finer steps add the fraction.
    EXPECT_EQ(TitleValue(sheet, "Unit"), per == 1 ? "in" : "in, to " + StepText(per));
  }
}

// The smallest and the largest doors the checks let through, in
// thirty-seconds, on every paper: no text overlaps, and a scale is found.
TEST(InchSheet, ExtremeDoorsInThirtySecondsFitWithoutOverlaps) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  // The small door is 3/32 x 1/32 inch, only 6.75 x 2.25 points at full size, so its dimension
  // texts are far larger than the door and must still keep clear of each other.
  const std::vector<TDoorSpec> doors = {
      {.DoorH = 3, .DoorW = 1, .Frames = 4, .MullionHOB = 1, .MullionW = 1},
      doortest::kLargestDoor};
  for (const TDoorSpec& spec : doors) {
    for (const TPaper paper : kAllPapers) {
      const TSheet sheet = LayoutSheet(spec, Details(TUnit::In, 32, paper), kProgram, measure);
      const std::vector<std::string> faults = doortest::SheetFaults(sheet, measure);
      EXPECT_TRUE(faults.empty()) << spec.DoorH << " on " << PaperName(paper) << ": "
                                  << ::testing::PrintToString(faults);
      const std::vector<std::int64_t>& scales = StandardScales(TUnit::In);
      // Also rules out a denominator of 0, the "Not to scale" case, since the list starts at 1 and
      // grows.
      EXPECT_NE(std::find(scales.begin(), scales.end(), sheet.ScaleDenominator), scales.end());
    }
  }
}

}  // namespace
}  // namespace door
