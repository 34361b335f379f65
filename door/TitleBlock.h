#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DrawingDetails.h"
#include "SheetGeometry.h"
#include "TextMeasure.h"

namespace door {

// The title block's rows, label and value: Job, Customer, Door, Drawn by,
// Date, Unit, Scale, Sheet size, Notes. The unit's row gives the step
// when it is finer than the unit: "in, to 1/16". A line break typed in a
// value shows as a blank, so that nothing after it is lost; the notes
// wrap over up to kNoteLines lines, and only then elide.
struct TTitleRow {
  std::string Label;
  std::string Value;
  bool Wraps = false;
};
inline constexpr std::size_t kNoteLines = 6;
std::vector<TTitleRow> TitleRows(const TDrawingDetails& details, const std::string& scaleText,
                                 bool landscape);

// A box of ruled rows, its bottom-right corner at `corner`: labels on the
// left, values on the right elided to their cells (a row that wraps as
// tall as its lines), and a last row in small type with `program` (the
// program's name and version).
struct TTitleBlock {
  TBox Box;
  std::vector<TSheetText> Texts;
  std::vector<TPageLine> Rules;  // the frame and the lines between cells
};
TTitleBlock LayoutTitleBlock(const std::vector<TTitleRow>& rows, const std::string& program,
                             TPagePoint corner, const TTextMeasure& measure, double textSize,
                             double smallSize);

// The width a title block takes, to plan the sheet before placing it.
double TitleBlockWidth(const std::vector<TTitleRow>& rows, const TTextMeasure& measure,
                       double textSize);

}  // namespace door
