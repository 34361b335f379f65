/*
 * Checks two stages in turn: MakeShopDrawing, which turns a door into rectangles and dimensions in
 * the door's own whole units, and LayoutShopDrawingPage, which places these on a page in points.
 * The first stage is held to exact tables and to the rectangles that PaintDoorPicture paints at
 * one pixel per unit. The second is held to rules run over a table of doors and pages, then to
 * numbers worked by hand for single pages. Both stages depend on order: the outline is the first
 * rectangle, and label i of a page belongs to dimension i of its drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DoorPicture.h"
#include "RowName.h"
#include "ShopDrawing.h"
#include "TestSurfaces.h"

namespace door {
namespace {

using enum TSide;

// Three mullion widths leave 1018 - 105 = 913 for two openings: 456 each and 1 over, which widens
// the right stile to 36. The mullion lies from 2100 - 500 - 35 = 1565 down to 1600, as heights are
// counted from the top while MullionHOB is counted from the bottom.
constexpr TDoorSpec kInitial{
    .DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35};
// Five widths of 35 leave 843 for four openings: 210 each and 3 over, so the last opening ends at
// 980 and the right stile is 38.
constexpr TDoorSpec kFourSections{
    .DoorH = 2100, .DoorW = 1018, .Frames = 4, .MullionHOB = 500, .MullionW = 35};
constexpr TDoorSpec kOneSection{
    .DoorH = 2100, .DoorW = 1018, .Frames = 1, .MullionHOB = 500, .MullionW = 35};
// The mullion's lower edge inside the bottom border: the lower openings are
// -15 high, their corners reversed.
constexpr TDoorSpec kMullionInBorder{
    .DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 20, .MullionW = 35};
// Sections of -12: the openings reach out of the door on the left.
constexpr TDoorSpec kOpeningsOutside{
    .DoorH = 100, .DoorW = 1, .Frames = 4, .MullionHOB = 50, .MullionW = 10};
// Forces the arithmetic beyond 32 bits: five mullion widths alone are 5368709115. The sections
// come to (2147483647 - 5368709115) / 4 = -805306367, without a remainder. Twice the mullion width
// leaves just 1 of the height, which is MullionHOB.
constexpr TDoorSpec kHuge{
    .DoorH = 2147483647, .DoorW = 2147483647, .Frames = 4, .MullionHOB = 1, .MullionW = 1073741823};

// A door with the complete drawing expected of it.
struct TDrawingCase {
  const char* Name;
  TDoorSpec Spec;
  // The outline first, then section by section from the left, the upper opening before the lower
  // one. Corners may be reversed when an opening is negative.
  std::vector<TUnitRect> Rects;
  // In the order in which the drawing lists them: the full width, the openings' widths, the full
  // height, then down the right side the upper opening, the mullion and the lower opening, and in
  // a second row MullionHOB. The value is To less From and keeps its sign.
  std::vector<TDimension> Dimensions;
};

class ShopDrawingOf : public ::testing::TestWithParam<TDrawingCase> {};

// Compares whole lists, so a changed order fails as well as a changed number. The page tests below
// pick dimensions and rectangles by index and depend on that order.
TEST_P(ShopDrawingOf, RectanglesAndDimensionsInTheDoorsUnits) {
  const TShopDrawing drawing = MakeShopDrawing(GetParam().Spec);
  EXPECT_EQ(drawing.Rects, GetParam().Rects);
  EXPECT_EQ(drawing.Dimensions, GetParam().Dimensions);
  EXPECT_EQ(drawing.Caption, DoorSummaryLines(GetParam().Spec));
}

// Each section starts one opening and one mullion after the last: with four sections 35 + 210 + 35
// = 280, then 525 and 770. With the mullion in the border, its edges are 2100 - 20 - 35 = 2045 and
// 2080, and the lower opening runs back from 2080 to 2065, giving -15. In the largest door that
// step is -805306367 + 1073741823 = 268435456, so the left edges still move right while each
// opening runs backwards; its upper openings are 0 high, from 1073741823 to itself.
INSTANTIATE_TEST_SUITE_P(
    Doors, ShopDrawingOf,
    ::testing::Values(TDrawingCase{"initial_door",
                                   kInitial,
                                   {{0, 0, 1018, 2100},
                                    {35, 35, 491, 1565},
                                    {35, 1600, 491, 2065},
                                    {526, 35, 982, 1565},
                                    {526, 1600, 982, 2065}},
                                   {{Top, 0, 0, 1018, 1018, "1018"},
                                    {Bottom, 0, 35, 491, 456, "456"},
                                    {Bottom, 0, 526, 982, 456, "456"},
                                    {Left, 0, 0, 2100, 2100, "2100"},
                                    {Right, 0, 35, 1565, 1530, "1530"},
                                    {Right, 0, 1565, 1600, 35, "35"},
                                    {Right, 0, 1600, 2065, 465, "465"},
                                    {Right, 1, 1600, 2100, 500, "500"}}},
                      TDrawingCase{"one_section",
                                   kOneSection,
                                   {{0, 0, 1018, 2100}, {35, 35, 983, 1565}, {35, 1600, 983, 2065}},
                                   {{Top, 0, 0, 1018, 1018, "1018"},
                                    {Bottom, 0, 35, 983, 948, "948"},
                                    {Left, 0, 0, 2100, 2100, "2100"},
                                    {Right, 0, 35, 1565, 1530, "1530"},
                                    {Right, 0, 1565, 1600, 35, "35"},
                                    {Right, 0, 1600, 2065, 465, "465"},
                                    {Right, 1, 1600, 2100, 500, "500"}}},
                      TDrawingCase{"four_sections",
                                   kFourSections,
                                   {{0, 0, 1018, 2100},
                                    {35, 35, 245, 1565},
                                    {35, 1600, 245, 2065},
                                    {280, 35, 490, 1565},
                                    {280, 1600, 490, 2065},
                                    {525, 35, 735, 1565},
                                    {525, 1600, 735, 2065},
                                    {770, 35, 980, 1565},
                                    {770, 1600, 980, 2065}},
                                   {{Top, 0, 0, 1018, 1018, "1018"},
                                    {Bottom, 0, 35, 245, 210, "210"},
                                    {Bottom, 0, 280, 490, 210, "210"},
                                    {Bottom, 0, 525, 735, 210, "210"},
                                    {Bottom, 0, 770, 980, 210, "210"},
                                    {Left, 0, 0, 2100, 2100, "2100"},
                                    {Right, 0, 35, 1565, 1530, "1530"},
                                    {Right, 0, 1565, 1600, 35, "35"},
                                    {Right, 0, 1600, 2065, 465, "465"},
                                    {Right, 1, 1600, 2100, 500, "500"}}},
                      TDrawingCase{"mullion_inside_the_bottom_border",
                                   kMullionInBorder,
                                   {{0, 0, 1018, 2100},
                                    {35, 35, 491, 2045},
                                    {35, 2080, 491, 2065},
                                    {526, 35, 982, 2045},
                                    {526, 2080, 982, 2065}},
                                   {{Top, 0, 0, 1018, 1018, "1018"},
                                    {Bottom, 0, 35, 491, 456, "456"},
                                    {Bottom, 0, 526, 982, 456, "456"},
                                    {Left, 0, 0, 2100, 2100, "2100"},
                                    {Right, 0, 35, 2045, 2010, "2010"},
                                    {Right, 0, 2045, 2080, 35, "35"},
                                    {Right, 0, 2080, 2065, -15, "-15"},
                                    {Right, 1, 2080, 2100, 20, "20"}}},
                      TDrawingCase{"largest_values",
                                   kHuge,
                                   {{0, 0, 2147483647, 2147483647},
                                    {1073741823, 1073741823, 268435456, 1073741823},
                                    {1073741823, 2147483646, 268435456, 1073741824},
                                    {1342177279, 1073741823, 536870912, 1073741823},
                                    {1342177279, 2147483646, 536870912, 1073741824},
                                    {1610612735, 1073741823, 805306368, 1073741823},
                                    {1610612735, 2147483646, 805306368, 1073741824},
                                    {1879048191, 1073741823, 1073741824, 1073741823},
                                    {1879048191, 2147483646, 1073741824, 1073741824}},
                                   {{Top, 0, 0, 2147483647, 2147483647, "2147483647"},
                                    {Bottom, 0, 1073741823, 268435456, -805306367, "-805306367"},
                                    {Bottom, 0, 1342177279, 536870912, -805306367, "-805306367"},
                                    {Bottom, 0, 1610612735, 805306368, -805306367, "-805306367"},
                                    {Bottom, 0, 1879048191, 1073741824, -805306367, "-805306367"},
                                    {Left, 0, 0, 2147483647, 2147483647, "2147483647"},
                                    {Right, 0, 1073741823, 1073741823, 0, "0"},
                                    {Right, 0, 1073741823, 2147483646, 1073741823, "1073741823"},
                                    {Right, 0, 2147483646, 1073741824, -1073741822, "-1073741822"},
                                    {Right, 1, 2147483646, 2147483647, 1, "1"}}}),
    doortest::TRowName{});

struct TNamedDoor {
  const char* Name;
  TDoorSpec Spec;
};

// The picture's own geometry at one pixel per unit, placed at the origin,
// must give the same rectangles: the drawing is the picture, unscaled.
// (Not the largest door: its pixel sizes would not fit the picture's
// 32 bits.)
TEST(ShopDrawing, RectanglesAreThePicturesAtUnitScale) {
  // The first element names its type so that the compiler can deduce the list's element type; the
  // bare braces after it could not supply one.
  for (const TNamedDoor& door : {TNamedDoor{"initial", kInitial},
                                 {"one section", kOneSection},
                                 {"four sections", kFourSections},
                                 {"mullion in border", kMullionInBorder},
                                 {"openings outside", kOpeningsOutside}}) {
    const TDoorSpec& spec = door.Spec;
    // With a scale of 1 the pixel fields take the door's own numbers, and the rounding of a real
    // scale stays out of the comparison. SectionW supplies the one derived size, which is -12 for
    // the openings outside the door: their left edges are 10, 8, 6 and 4, their right edges -2,
    // -4, -6 and -8.
    const TDoorPicture unscaled{.Scale = 1,
                                .MullionPx = spec.MullionW,
                                .HOBPx = spec.MullionHOB,
                                .SectionPx = static_cast<std::int32_t>(SectionW(spec)),
                                .DoorHPx = spec.DoorH,
                                .DoorWPx = spec.DoorW};
    // The surface is exactly as large as the door, so no room is left over around the picture to
    // shift it from the origin.
    doortest::TRecordingSurface surface(spec.DoorW, spec.DoorH);
    PaintDoorPicture(unscaled, spec.Frames, surface);
    std::vector<TUnitRect> expected;
    // The corners are copied as they were painted, without sorting, because the drawing keeps
    // reversed corners too.
    for (const doortest::TRect& rect : surface.Rects) {
      expected.push_back({rect.X1, rect.Y1, rect.X2, rect.Y2});
    }
    EXPECT_EQ(MakeShopDrawing(spec).Rects, expected) << door.Name;
  }
}

// An A4 page less 15 mm margins, in points, with 10-point text.
constexpr TPageSpec kA4{510.2, 756.9, 11.5, 5.6};
// Only the sides change places. The text keeps its size and its width per character, as turning
// the paper does not change the type.
constexpr TPageSpec kA4Landscape{kA4.Height, kA4.Width, kA4.TextHeight, kA4.CharWidth};

struct TPageCase {
  const char* Name;
  TDoorSpec Spec;
  TPageSpec Page;
};

// Lays out the parameter's door once for each test. GoogleTest builds a new fixture per test and
// sets the parameter before that, so GetParam() may be used in the member initialisers.
class PageLayoutOf : public ::testing::TestWithParam<TPageCase> {
 protected:
  // Must stay declared before Page: members are initialised in order of declaration, and Page is
  // laid out from this drawing.
  const TShopDrawing Drawing = MakeShopDrawing(GetParam().Spec);
  const TShopDrawingPage Page = LayoutShopDrawingPage(Drawing, GetParam().Page);
  // Relies on the outline being the first rectangle, as in the tables above.
  const TPageRect& Outline() const { return Page.Rects.front(); }
};

TEST_P(PageLayoutOf, EverythingLiesOnThePage) {
  const TPageSpec& page = GetParam().Page;
  const auto onPage = [&](double x, double y) {
    return x >= 0 && x <= page.Width && y >= 0 && y <= page.Height;
  };
  // Openings are checked as well as the outline, since they can reach out of the door: by 8 units
  // on the left for kOpeningsOutside. Two opposite corners are enough, whichever way round they
  // are.
  for (const TPageRect& rect : Page.Rects) {
    EXPECT_TRUE(onPage(rect.X1, rect.Y1) && onPage(rect.X2, rect.Y2));
  }
  for (const TPageLine& line : Page.Lines) {
    EXPECT_TRUE(onPage(line.A.X, line.A.Y) && onPage(line.B.X, line.B.Y));
  }
  // A label's half height is room enough for it across its row.
  const double half = page.TextHeight / 2;
  for (const TPageLabel& label : Page.Labels) {
    // A vertical label is turned to run along its dimension line, so its text height lies across
    // the page in X instead of Y.
    const double across = label.Vertical ? label.Centre.X : label.Centre.Y;
    const double room = label.Vertical ? page.Width : page.Height;
    EXPECT_GE(across - half, 0) << label.Text;
    EXPECT_LE(across + half, room) << label.Text;
  }
  // Stops the test before back() is used on a caption that may be empty.
  ASSERT_EQ(Page.Caption.size(), 4u);
  // The caption stands on the bottom edge: its last line ends exactly at the page's height.
  EXPECT_DOUBLE_EQ(Page.Caption.back().TopLeft.Y + page.TextHeight, page.Height);
  for (const TCaptionLine& line : Page.Caption) {
    for (const TPageLine& drawn : Page.Lines) {
      // Y grows downwards, so the lower end of a line has the greater Y and must still be above
      // the caption.
      EXPECT_LT(std::max(drawn.A.Y, drawn.B.Y), line.TopLeft.Y);
    }
  }
}

TEST_P(PageLayoutOf, OutlineKeepsTheDoorsProportions) {
  const TDoorSpec& spec = GetParam().Spec;
  // Without this, an outline shrunk to a point at scale 0 would satisfy both checks below.
  EXPECT_GT(Page.Scale, 0);
  EXPECT_NEAR(Outline().X2 - Outline().X1, spec.DoorW * Page.Scale, 1e-9);
  EXPECT_NEAR(Outline().Y2 - Outline().Y1, spec.DoorH * Page.Scale, 1e-9);
}

// Outside the drawing on their side; along it at the middle of their
// length, or, when the value does not fit between the ticks, past the far
// end and clear of its tick.
TEST_P(PageLayoutOf, LabelsSitOutsideOnTheirSideClearOfTheTicks) {
  // The loop reads both lists with one index, so unequal lengths must end the test here.
  ASSERT_EQ(Page.Labels.size(), Drawing.Dimensions.size());
  const TPageSpec& spec = GetParam().Page;
  // The outline alone is not the limit of the drawing, because openings can lie outside it. Both X
  // and both Y of each rectangle are taken, since either corner may be the outer one.
  double left = Outline().X1, top = Outline().Y1, right = Outline().X2, bottom = Outline().Y2;
  for (const TPageRect& rect : Page.Rects) {
    left = std::min({left, rect.X1, rect.X2});
    right = std::max({right, rect.X1, rect.X2});
    top = std::min({top, rect.Y1, rect.Y2});
    bottom = std::max({bottom, rect.Y1, rect.Y2});
  }
  // The ticks' half length, as drawn: the first tick of the first line.
  const TPageLine& tick = Page.Lines[2];
  // The first dimension is the one on top, which runs across, so the tick's reach along it is its
  // extent in X. The absolute value makes the slant's direction irrelevant.
  const double halfTick = std::abs(tick.B.X - tick.A.X) / 2;
  for (std::size_t i = 0; i < Page.Labels.size(); ++i) {
    const TDimension& dimension = Drawing.Dimensions[i];
    const TPageLabel& label = Page.Labels[i];
    EXPECT_EQ(label.Text, dimension.Text);
    const bool horizontal = dimension.Side == Top || dimension.Side == Bottom;
    EXPECT_EQ(label.Vertical, !horizontal);
    // From and To count from the door's top left corner, to the right or down, and not from the
    // page's origin.
    const double origin = horizontal ? Outline().X1 : Outline().Y1;
    const double from = origin + static_cast<double>(dimension.From) * Page.Scale;
    const double to = origin + static_cast<double>(dimension.To) * Page.Scale;
    const double centre = horizontal ? label.Centre.X : label.Centre.Y;
    // Half the text's length at a fixed width per character: "1018" on A4 is 4 x 5.6 = 22.4 points
    // long, so 11.2 on each side of its centre.
    const double half = static_cast<double>(label.Text.size()) * spec.CharWidth / 2;
    // Judged from where the label was put. The smaller and larger end are sorted first because a
    // negative dimension runs backwards, such as from 2080 to 2065. The 1e-6 keeps rounding from
    // turning an exact fit into a miss.
    const bool fits = std::min(from, to) + halfTick <= centre - half + 1e-6 &&
                      centre + half <= std::max(from, to) - halfTick + 1e-6;
    if (fits) {
      EXPECT_NEAR(centre, (from + to) / 2, 1e-6) << label.Text;
    } else {
      // The text begins where the far tick ends. For a backward dimension the far end is the
      // larger coordinate, not To.
      EXPECT_NEAR(centre - half, std::max(from, to) + halfTick, 1e-6) << label.Text;
    }
    switch (dimension.Side) {
      case Top:
        EXPECT_LT(label.Centre.Y, top);
        break;
      case Bottom:
        EXPECT_GT(label.Centre.Y, bottom);
        break;
      case Left:
        EXPECT_LT(label.Centre.X, left);
        break;
      case Right:
        EXPECT_GT(label.Centre.X, right);
        break;
    }
  }
}

// The mullion's 35 on the initial door's page is about 9 points long, too
// short for its two digits.
TEST(PageLayout, ShortLengthHasItsValuePastItsFarEnd) {
  const TShopDrawing drawing = MakeShopDrawing(kInitial);
  const TShopDrawingPage page = LayoutShopDrawingPage(drawing, kA4);
  // Makes sure that index 5 still means the mullion: the full width, two openings, the full height
  // and the upper opening come before it.
  ASSERT_EQ(drawing.Dimensions[5].Text, "35");
  // 1600 is the mullion's lower edge, 2100 - 500, and so the far end of its dimension.
  const double mullionBottom = page.Rects.front().Y1 + 1600 * page.Scale;
  // Half of a two-digit text is one character width, so a centre more than that below the edge
  // puts the whole text beyond it. The two digits need 2 x 5.6 = 11.2 points.
  EXPECT_GT(page.Labels[5].Centre.Y, mullionBottom + kA4.CharWidth);
  // The long ones stay at their middle.
  EXPECT_NEAR(page.Labels[4].Centre.Y, page.Rects.front().Y1 + (35 + 1565) / 2.0 * page.Scale,
              1e-9);
}

// Beside ordinary doors, the cases take the ones that break simple assumptions: reversed corners,
// openings beyond the outline, and the largest values, where over two thousand million units must
// fit in a few hundred points.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageLayoutOf,
    ::testing::Values(TPageCase{"initial_door", kInitial, kA4},
                      TPageCase{"one_section", kOneSection, kA4},
                      TPageCase{"four_sections_landscape", kFourSections, kA4Landscape},
                      TPageCase{"mullion_inside_the_bottom_border", kMullionInBorder, kA4},
                      TPageCase{"openings_outside_the_door", kOpeningsOutside, kA4},
                      TPageCase{"largest_values", kHuge, kA4}),
    doortest::TRowName{});

// A page of 1000 x 1000 with text 10 high: one row of dimensions at the
// top, bottom and left reaches 32.5 out, the two on the right 52.5; the
// caption's four lines take the bottom 40, with 15 above them. The tall
// door is governed by its height: 880 for 2100 units.
TEST(PageLayout, TallDoorFillsTheHeightAboveTheCaption) {
  const TShopDrawingPage page = LayoutShopDrawingPage(MakeShopDrawing(kInitial), {1000, 1000, 10});
  // The height left is 1000 - 2 x 32.5 - 40 - 15 = 880. The width does not limit the door: at this
  // scale it is about 427 wide, with 1000 - 32.5 - 52.5 = 915 to spare for it.
  EXPECT_DOUBLE_EQ(page.Scale, 880.0 / 2100);
  const TPageRect& outline = page.Rects.front();
  EXPECT_DOUBLE_EQ(outline.Y1, 32.5);
  // 32.5 + 880. Another 32.5 for the bottom row and the gap of 15 lead to 960, where the caption
  // starts.
  EXPECT_DOUBLE_EQ(outline.Y2, 912.5);
  // Centred across the room between the left and right rows.
  EXPECT_DOUBLE_EQ(outline.X1 - 32.5, 1000 - 52.5 - outline.X2);
  // Four lines of 10 end at the page's bottom, so the first one starts at 1000 - 40 = 960.
  EXPECT_EQ(page.Caption.front().TopLeft, (TPagePoint{0, 960}));
  EXPECT_EQ(page.Caption.front().Text, "Door dimensions: 1018 W x 2100 H with 2 sections");
}

TEST(PageLayout, PageTooSmallForTheDimensionsGivesScaleZero) {
  // The rows above and below the door and the caption with its gap need 120 of the 50 available.
  // The scale must then be exactly 0, not the negative number that the subtraction gives.
  EXPECT_EQ(LayoutShopDrawingPage(MakeShopDrawing(kInitial), {50, 50, 10}).Scale, 0);
}

TEST(PageLayout, WideDoorPrefersLandscape) {
  const TDoorSpec wide{
      .DoorH = 1000, .DoorW = 3000, .Frames = 3, .MullionHOB = 400, .MullionW = 50};
  // The upright page is passed both times, and the answer says whether to turn it. A door 3000
  // wide and 1000 high gains from having the 756.9 points across; the tall door already has its
  // height along them.
  EXPECT_TRUE(PrefersLandscape(MakeShopDrawing(wide), kA4));
  EXPECT_FALSE(PrefersLandscape(MakeShopDrawing(kInitial), kA4));
}

}  // namespace
}  // namespace door
