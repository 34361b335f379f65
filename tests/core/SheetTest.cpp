/*
 * Lays out whole sheets with LayoutSheet and checks what comes back: that nothing printed
 * collides, that the scale is a standard one and as large as fits, that the chains read in order,
 * and that the title block and notes say the right things. Most tests run over one table of doors,
 * kDoors, crossed with units, papers and seeded constructions. Text is measured with a fixed
 * advance per character, and the same measure goes to the layout and to the fault check, so both
 * see the same text widths. The last table tests LineCrossesBox by itself, without a sheet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ChainReading.h"
#include "CutPiecePrint.h"
#include "DrawingScale.h"
#include "RandomConstruction.h"
#include "RowName.h"
#include "SampleDoors.h"
#include "Sheet.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

using doortest::FixedAdvanceMeasure;
using doortest::SheetFaults;

// Passed to LayoutSheet as the program's name; it comes back unchanged as the last text of the
// title block.
const std::string kProgram = "Door Sketch 1.0.0";

struct TSheetDoor {
  // Becomes part of the test's name through TRowName, so it has to be unique within kDoors and
  // hold only letters, digits and underscores, as GoogleTest demands.
  const char* Name;
  TDoorSpec Spec;
};

// The doors whose values printed over each other, and the edges the checks
// let through. The smallest door that passes them is 1 wide and 3 high
// (a height of 1 fails: 1 - 2 x 1 is under any mullion height).
const TSheetDoor kDoors[] = {
    {"initial_door",
     {.DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35}},
    {"four_sections",
     {.DoorH = 2100, .DoorW = 1018, .Frames = 4, .MullionHOB = 500, .MullionW = 35}},
    {"low_wide_door_landscape",
     {.DoorH = 500, .DoorW = 5000, .Frames = 4, .MullionHOB = 200, .MullionW = 35}},
    {"mullion_10_above_the_base",
     {.DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 10, .MullionW = 35}},
    {"tallest_door_three_sections",
     {.DoorH = 2147483647, .DoorW = 1000, .Frames = 3, .MullionHOB = 500, .MullionW = 35}},
    {"largest_square_mullion_near_the_top",
     {.DoorH = 2147483647,
      .DoorW = 2147483647,
      .Frames = 2,
      .MullionHOB = 2147483645,
      .MullionW = 1}},
    {"largest_square_four_sections", doortest::kLargestDoor},
    {"smallest_door", {.DoorH = 3, .DoorW = 1, .Frames = 1, .MullionHOB = 1, .MullionW = 1}},
    {"smallest_door_four_sections",
     {.DoorH = 3, .DoorW = 1, .Frames = 4, .MullionHOB = 1, .MullionW = 1}},
    {"zero_upper_opening",
     {.DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 2030, .MullionW = 35}},
    {"zero_lower_opening",
     {.DoorH = 2100, .DoorW = 1018, .Frames = 3, .MullionHOB = 35, .MullionW = 35}},
    {"negative_openings",
     {.DoorH = 2100, .DoorW = 100, .Frames = 2, .MullionHOB = 500, .MullionW = 35}},
    {"openings_reach_out_of_the_door",
     {.DoorH = 100, .DoorW = 1, .Frames = 4, .MullionHOB = 50, .MullionW = 10}},
};

// Every door on every unit and paper, with a full title block.
TDrawingDetails Details(TUnit unit, TPaper paper) {
  // Job is long on purpose, so each sheet has a value that must be elided to its cell. The two
  // allowances are not zero, which brings the allowance line into the sheet's notes. Only the unit
  // and the paper vary between calls; a test that needs another value changes the returned copy.
  return {.Job = "Kitchen refit, ground floor, with a name far longer than its cell can hold",
          .Customer = "A. Customer",
          .DoorRef = "D3",
          .DrawnBy = "J. Joiner",
          .Date = "2026-12-24",
          .Notes = "Oak; glass in the upper openings",
          .Unit = unit,
          .Allowances = {.Joint = 25, .Panel = 8},
          .Paper = paper};
}

class SheetOf : public ::testing::TestWithParam<TSheetDoor> {};

TEST_P(SheetOf, NoTextOverlapsAnotherALineTheTitleBlockOrTheEdge) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  for (const TUnit unit : {TUnit::None, TUnit::Mm, TUnit::In, TUnit::M}) {
    for (const TPaper paper : {TPaper::A4, TPaper::Letter, TPaper::A3}) {
      // LayoutSheet picks scale and orientation itself, so these twelve sheets per door can differ
      // in more than the unit and the paper.
      const TSheet sheet = LayoutSheet(GetParam().Spec, Details(unit, paper), kProgram, measure);
      const std::vector<std::string> faults = SheetFaults(sheet, measure);
      EXPECT_TRUE(faults.empty()) << UnitText(unit) << " on " << PaperName(paper) << ": "
                                  << ::testing::PrintToString(faults);
      // A sheet shrunk to nothing could pass the overlap check, so the scale must be above zero.
      // This holds for TUnit::None too: such a sheet has a ScaleDenominator of 0 but still a real
      // Scale.
      EXPECT_GT(sheet.Scale, 0);
    }
  }
}

// The door's outline is as high and wide as the scale says, and with a
// unit the scale is the largest standard one at which the sheet works:
// one step larger, the door and its values no longer fit.
TEST_P(SheetOf, DrawnToTheLargestStandardScaleThatFits) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  const TDoorSpec& spec = GetParam().Spec;
  const TSheet sheet = LayoutSheet(spec, Details(TUnit::Mm, TPaper::A4), kProgram, measure);
  // Relies on the door's outline being the first rectangle, ahead of the openings, as
  // MakeShopDrawing orders them.
  const TPageRect& outline = sheet.Drawing.Rects.front();
  // Scale is points on paper per unit of the door. At 1:20 in mm the initial door comes out 2100 /
  // 20 = 105 mm high and 1018 / 20 = 50.9 mm wide.
  EXPECT_NEAR(outline.Y2 - outline.Y1, spec.DoorH * sheet.Scale, 1e-6);
  EXPECT_NEAR(outline.X2 - outline.X1, spec.DoorW * sheet.Scale, 1e-6);

  const auto& scales = StandardScales();
  const auto at = std::find(scales.begin(), scales.end(), sheet.ScaleDenominator);
  // Has to stop the test here, since the lines below read through the iterator and step back from
  // it.
  ASSERT_NE(at, scales.end());
  EXPECT_DOUBLE_EQ(sheet.Scale, PointsPerUnit(TUnit::Mm) / static_cast<double>(*at));
  // The list starts at 1:1, so a sheet at that scale has no larger one to compare with, and at - 1
  // would step out of the list.
  if (at == scales.begin()) return;
  // Denominators rise along the list, so the entry before is the next larger scale: for 1:20 it is
  // 1:10, which doubles the size on paper.
  const double larger = PointsPerUnit(TUnit::Mm) / static_cast<double>(*(at - 1));
  // Lays out the door and its dimensions alone at the larger scale, with the sheet's own text
  // size. The text keeps its size while the door grows, so the extent can't be had by multiplying
  // the one on the sheet.
  const TDimensionLayout tooLarge =
      LayoutDimensions(MakeShopDrawing(spec), larger, measure, kSheetTextSize);
  // Too large in one direction is enough. The room is that of the orientation the sheet chose; the
  // other orientation is not tried here.
  EXPECT_TRUE(tooLarge.Extent.W > sheet.DrawingArea.W || tooLarge.Extent.H > sheet.DrawingArea.H);
}

// The same over constructions of every kind, members drawn as built: the
// sheet lists the construction's pieces, and still no text overlaps.
TEST_P(SheetOf, NoTextOverlapsOverRandomConstructions) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  const TDoorSpec& spec = GetParam().Spec;
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    // The remainders by 2 and 3 mix unit and paper in a pattern that repeats after six seeds: 0
    // gives mm on Letter, 3 gives no unit on Letter, 2 and 4 give mm on A4, 1 and 5 give no unit
    // on A4. Twelve seeds go through it twice, so every pairing gets at least two constructions.
    TDrawingDetails details = Details(seed % 2 == 0 ? TUnit::Mm : TUnit::None,
                                      seed % 3 == 0 ? TPaper::Letter : TPaper::A4);
    details.Construction = doortest::RandomConstruction(seed, spec);
    const TSheet sheet = LayoutSheet(spec, details, kProgram, measure);
    // The sheet must cut its list from the same door, allowances and construction it was given;
    // dropping one of the three on the way would show here.
    EXPECT_EQ(sheet.Pieces, MakeCutList(spec, details.Allowances, details.Construction));
    const std::vector<std::string> faults = SheetFaults(sheet, measure);
    EXPECT_TRUE(faults.empty()) << "seed " << seed << ": " << ::testing::PrintToString(faults);
  }
}

// Along every row of every chain the values come in the order of their
// spans and none stands inside another span of its row: on every unit and
// paper, and over constructions of every kind.
TEST_P(SheetOf, ChainsReadInTheOrderOfTheirSpans) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  const TDoorSpec& spec = GetParam().Spec;
  for (const TUnit unit : {TUnit::None, TUnit::Mm, TUnit::In}) {
    for (const TPaper paper : {TPaper::A4, TPaper::Letter}) {
      const TSheet sheet = LayoutSheet(spec, Details(unit, paper), kProgram, measure);
      // The unscaled shop drawing says where each span lies and in what order; the sheet's drawing
      // says where the values ended up. The check needs both.
      const auto faults = doortest::ChainReadingFaults(MakeShopDrawing(spec), sheet.Drawing);
      EXPECT_TRUE(faults.empty()) << UnitText(unit) << " on " << PaperName(paper) << ": "
                                  << ::testing::PrintToString(faults);
    }
  }
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    TDrawingDetails details = Details(TUnit::Mm, TPaper::A4);
    details.Construction = doortest::RandomConstruction(seed, spec);
    const TSheet sheet = LayoutSheet(spec, details, kProgram, measure);
    const auto faults =
        doortest::ChainReadingFaults(MakeShopDrawing(spec, details.Construction), sheet.Drawing);
    EXPECT_TRUE(faults.empty()) << "seed " << seed << ": " << ::testing::PrintToString(faults);
  }
}

INSTANTIATE_TEST_SUITE_P(Doors, SheetOf, ::testing::ValuesIn(kDoors), doortest::TRowName{});

struct TScaleCase {
  const char* Name;
  TDoorSpec Spec;
  TUnit Unit;
  // The exact text expected in the cell beside the "Scale" label, paper included.
  std::string ScaleRow;
  bool Landscape;
};

class ScaleOf : public ::testing::TestWithParam<TScaleCase> {};

TEST_P(ScaleOf, TitleBlockSaysTheScaleAndThePaper) {
  const TSheet sheet = LayoutSheet(GetParam().Spec, Details(GetParam().Unit, TPaper::A4), kProgram,
                                   FixedAdvanceMeasure());
  EXPECT_EQ(sheet.Landscape, GetParam().Landscape);
  const auto& texts = sheet.TitleBlock.Texts;
  // Finds the row by its label, so the test does not depend on how many rows stand above it.
  const auto label = std::find_if(texts.begin(), texts.end(),
                                  [](const TSheetText& text) { return text.Text == "Scale"; });
  ASSERT_NE(label, texts.end());
  // Each label is followed directly by its value, so the next text is the scale. This holds only
  // while nothing is put between the two.
  EXPECT_EQ((label + 1)->Text, GetParam().ScaleRow);
}

// The same numbers in another unit move the scale: 2100 mm at 1:20 and 2100 m at 1:20000 both come
// to 105 mm on paper, and so do 210 cm at 1:20. The low door turns the sheet, since 5000 / 25 =
// 200 mm goes across.
INSTANTIATE_TEST_SUITE_P(
    Doors, ScaleOf,
    ::testing::Values(
        TScaleCase{"initial_door_in_mm",
                   {.DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35},
                   TUnit::Mm,
                   "1:20 on A4",
                   false},
        TScaleCase{"small_door_in_mm",
                   {.DoorH = 1000, .DoorW = 600, .Frames = 2, .MullionHOB = 400, .MullionW = 30},
                   TUnit::Mm,
                   "1:10 on A4",
                   false},
        TScaleCase{"initial_door_in_cm",
                   {.DoorH = 210, .DoorW = 102, .Frames = 2, .MullionHOB = 50, .MullionW = 4},
                   TUnit::Cm,
                   "1:20 on A4",
                   false},
        TScaleCase{"low_wide_door_in_mm",
                   {.DoorH = 500, .DoorW = 5000, .Frames = 4, .MullionHOB = 200, .MullionW = 35},
                   TUnit::Mm,
                   "1:25 on A4",
                   true},
        TScaleCase{"door_in_metres_beyond_1_to_100",
                   {.DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35},
                   TUnit::M,
                   "1:20000 on A4",
                   false},
        TScaleCase{"no_unit_is_not_to_scale",
                   {.DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35},
                   TUnit::None,
                   "Not to scale",
                   false}),
    doortest::TRowName{});

// Not to scale, the door and its values fill the room across or down.
TEST(Sheet, WithNoUnitTheDrawingFillsItsRoom) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  for (const TSheetDoor& door : kDoors) {
    const TSheet sheet =
        LayoutSheet(door.Spec, Details(TUnit::None, TPaper::A4), kProgram, measure);
    const TBox& extent = sheet.Drawing.Extent;
    // Zero marks a sheet that is not to scale; ScaleText turns it into those words.
    EXPECT_EQ(sheet.ScaleDenominator, 0);
    // The door keeps its proportions, so only the tighter direction can be filled and the other
    // may stay largely empty. The limit of 0.95 lets the drawing stop a little short of the edge.
    EXPECT_TRUE(extent.W > 0.95 * sheet.DrawingArea.W || extent.H > 0.95 * sheet.DrawingArea.H)
        << door.Name;
  }
}

TEST(Sheet, StandardScalesRunOnByTens) {
  const auto& scales = StandardScales();
  // Checked first because the comparison below takes an iterator 16 places in. The list goes on
  // after these: the door in metres above is drawn at 1:20000.
  ASSERT_GE(scales.size(), 16u);
  // From 10 on, each power of ten brings the steps 1, 2, 2.5 and 5. Below 10 the denominators are
  // whole numbers, so 2.5 is left out.
  EXPECT_EQ(std::vector<std::int64_t>(scales.begin(), scales.begin() + 16),
            (std::vector<std::int64_t>{1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000,
                                       2500, 5000, 10000}));
  EXPECT_EQ(ScaleText(10, "A4"), "1:10 on A4");
  EXPECT_EQ(ScaleText(0, "A4"), "Not to scale");
}

// The title block holds the details in its rows; a long value is left to
// the painter to elide to its cell, which stays inside the block.
TEST(Sheet, TitleBlockRowsAtTheBottomRight) {
  const TSheet sheet =
      LayoutSheet({.DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35},
                  Details(TUnit::Mm, TPaper::A4), kProgram, FixedAdvanceMeasure());
  const TTitleBlock& block = sheet.TitleBlock;
  EXPECT_DOUBLE_EQ(block.Box.Right(), sheet.Printable.Right());
  EXPECT_DOUBLE_EQ(block.Box.Bottom(), sheet.Printable.Bottom());
  std::vector<std::string> texts;
  for (const TSheetText& text : block.Texts) {
    texts.push_back(text.Text);
    EXPECT_TRUE(BoxInside(text.Box, block.Box)) << text.Text;
  }
  // Fixes the order of the rows as well as their words: label, then value, row by row, with the
  // program's name after the notes. The notes are short enough here to take a single line, so
  // every label has exactly one value.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Job", Details(TUnit::Mm, TPaper::A4).Job, "Customer", "A. Customer", "Door",
                       "D3", "Drawn by", "J. Joiner", "Date", "2026-12-24", "Unit", "mm", "Scale",
                       "1:20 on A4", "Sheet size", "A4, 210 x 297 mm, portrait", "Notes",
                       "Oak; glass in the upper openings", kProgram}));
  // Index 1 is the value of Job. The sheet keeps its whole text, as the list above shows, and only
  // marks it to be shortened when painted.
  EXPECT_TRUE(block.Texts[1].Elide);
  EXPECT_LT(block.Texts.back().Size, block.Texts.front().Size);
}

// What a value's cell shows: a line break as a blank, whatever its kind,
// so that nothing after it is lost; the notes over as many lines as their
// words need, up to kNoteLines, the last one holding the rest for the
// painter to elide; every line inside the block, one under another.
TEST(Sheet, TitleBlockShowsLineBreaksAndWrapsTheNotes) {
  TDrawingDetails details = Details(TUnit::Mm, TPaper::A4);
  // Four kinds of break: LF, CR LF, CR and the Unicode line separator U+2028, spelt as its three
  // UTF-8 bytes. The L after the last byte also ends the hex escape; a hex digit there would be
  // read as part of it.
  details.DoorRef = "L1\nL2\r\nL3\rL4\xE2\x80\xA8L5";
  const std::string note = "Oak 44 thick, raised and fielded panels both sides";
  details.Notes = note;
  // Collects the lines of one row. A text that starts left of the first label's right edge counts
  // as a label and opens or closes the row; anything further right belongs to the label before it.
  // So a wrapped value gives several lines, and the program's name must start in the label column,
  // or it would be counted with the notes.
  const auto valueOf = [](const TTitleBlock& block, const std::string& label) {
    std::vector<std::string> lines;
    bool in = false;
    for (const TSheetText& text : block.Texts) {
      if (text.Box.X < block.Texts.front().Box.Right()) {
        in = text.Text == label;
      } else if (in) {
        lines.push_back(text.Text);
      }
    }
    return lines;
  };
  const TDoorSpec spec{
      .DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35};
  const TTextMeasure measure = FixedAdvanceMeasure();
  TSheet sheet = LayoutSheet(spec, details, kProgram, measure);
  // CR LF counts as one break and leaves one blank, not two, and the value stays on a single line.
  EXPECT_EQ(valueOf(sheet.TitleBlock, "Door"), std::vector<std::string>{"L1 L2 L3 L4 L5"});
  const std::vector<std::string> lines = valueOf(sheet.TitleBlock, "Notes");
  ASSERT_GT(lines.size(), 1U) << "a note too long for one line of its cell";
  std::string joined;
  // Wrapping replaces the blank between two words by a new line, so joining the lines with single
  // blanks must give the note back with no word lost or split.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, note);
  EXPECT_TRUE(SheetFaults(sheet, measure).empty())
      << ::testing::PrintToString(SheetFaults(sheet, measure));

  std::string longNote;
  // Makes 1490 characters with a blank after each word, the last included, which is far more than
  // kNoteLines lines hold.
  for (int word = 0; word < 200; ++word) longNote += "word" + std::to_string(word) + ' ';
  details.Notes = longNote;
  sheet = LayoutSheet(spec, details, kProgram, measure);
  const std::vector<std::string> many = valueOf(sheet.TitleBlock, "Notes");
  // The block stops growing at kNoteLines. The assertion also guards back() below against an empty
  // list.
  ASSERT_EQ(many.size(), kNoteLines);
  // The last line keeps all the remaining text up to the final word, uncut and without the
  // trailing blank; shortening it is left to the painter.
  EXPECT_TRUE(many.back().ends_with("word199"));
  for (const TSheetText& text : sheet.TitleBlock.Texts) {
    EXPECT_TRUE(BoxInside(text.Box, sheet.TitleBlock.Box)) << text.Text;
  }
  EXPECT_TRUE(SheetFaults(sheet, measure).empty())
      << ::testing::PrintToString(SheetFaults(sheet, measure));
}

TEST(Sheet, NotesGiveTheConventionTheRemainderTheAllowancesAndTheMark) {
  const TDoorSpec negative{
      .DoorH = 2100, .DoorW = 100, .Frames = 2, .MullionHOB = 500, .MullionW = 35};
  // The width leaves 100 - 3 x 35 = -5 for two openings: -2 each and -1 over, so the right stile
  // is 34. The allowance line follows the allowances passed here, while the closing mark follows
  // the pieces, which were cut without allowances.
  EXPECT_EQ(SheetNotes(negative, {.Joint = 25, .Panel = 8}, MakeCutList(negative, {})),
            (std::vector<std::string>{
                "Stiles run through; rails between stiles; mullions between rails",
                "Right stile 34: 35 - 1 short by dividing the width into 2 openings",
                "Joint allowance 25 at each joining end; panel allowance 8 on each side of an "
                "opening",
                kEmptyPieceNote}));
  const TDoorSpec even{
      .DoorH = 2100, .DoorW = 1018, .Frames = 1, .MullionHOB = 500, .MullionW = 35};
  // With 1018 - 2 x 35 = 948 for a single opening nothing is left over, there are no allowances
  // and no piece needs the mark, so only the convention remains.
  EXPECT_EQ(SheetNotes(even, {}, MakeCutList(even, {})),
            (std::vector<std::string>{
                "Stiles run through; rails between stiles; mullions between rails"}));
}

struct TLineBoxCase {
  const char* Name;
  TPageLine Line;
  // True only if some point of the line lies strictly inside the box; touching an edge or a corner
  // does not count.
  bool Crosses;
};

class LineAndBox : public ::testing::TestWithParam<TLineBoxCase> {};

// The box from (0, 0) to (10, 10).
TEST_P(LineAndBox, CrossesOnlyThroughTheInside) {
  EXPECT_EQ(LineCrossesBox(GetParam().Line, {0, 0, 10, 10}), GetParam().Crosses);
}

// The two diagonals tell a real crossing from overlapping bounds. From (9, -1) to (11, 1) the line
// meets the box only in its corner (10, 0), though the bounds of both overlap; from (8, -1) to
// (11, 2) it enters at (9, 0) and leaves at (10, 1).
INSTANTIATE_TEST_SUITE_P(
    Lines, LineAndBox,
    ::testing::Values(TLineBoxCase{"through", {{-5, 5}, {15, 5}}, true},
                      TLineBoxCase{"along_an_edge", {{-5, 0}, {15, 0}}, false},
                      TLineBoxCase{"ends_on_the_edge", {{-5, 5}, {0, 5}}, false},
                      TLineBoxCase{"ends_inside", {{-5, 5}, {1, 5}}, true},
                      TLineBoxCase{"diagonal_past_a_corner", {{9, -1}, {11, 1}}, false},
                      TLineBoxCase{"diagonal_across_a_corner", {{8, -1}, {11, 2}}, true},
                      TLineBoxCase{"a_point_inside", {{5, 5}, {5, 5}}, true},
                      TLineBoxCase{"a_point_on_the_edge", {{10, 5}, {10, 5}}, false},
                      TLineBoxCase{"outside", {{20, 20}, {30, 20}}, false}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
