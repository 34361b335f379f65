#include "TitleBlock.h"

#include <algorithm>

namespace door {
namespace {

// Cell padding, in font sizes, and the value column's width in points:
// room for a job name or a date at a glance; longer values are elided.
constexpr double kPadding = 0.3;
constexpr double kValueWidth = 170;

double LabelWidth(const std::vector<TTitleRow>& rows, const TTextMeasure& measure, double size) {
  double widest = 0;
  for (const TTitleRow& row : rows) widest = std::max(widest, measure.Width(row.Label, size));
  return widest + 2 * kPadding * size;
}

}  // namespace

std::vector<TTitleRow> TitleRows(const TDrawingDetails& details, const std::string& scaleText,
                                 bool landscape) {
  const std::string_view unit = UnitText(details.Unit);
  std::string unitText = unit.empty() ? "none" : std::string(unit);
  // A finer step is said once, here, so the sizes need no unit marks.
  if (const std::int32_t steps = LengthFormatOf(details).StepsPerUnit; steps > 1) {
    unitText += ", to " + StepText(steps);
  }
  return {{"Job", details.Job},      {"Customer", details.Customer},
          {"Door", details.DoorRef}, {"Drawn by", details.DrawnBy},
          {"Date", details.Date},    {"Unit", unitText},
          {"Scale", scaleText},      {"Sheet size", PaperDescription(details.Paper, landscape)},
          {"Notes", details.Notes}};
}

double TitleBlockWidth(const std::vector<TTitleRow>& rows, const TTextMeasure& measure,
                       double textSize) {
  return LabelWidth(rows, measure, textSize) + kValueWidth;
}

TTitleBlock LayoutTitleBlock(const std::vector<TTitleRow>& rows, const std::string& program,
                             TPagePoint corner, const TTextMeasure& measure, double textSize,
                             double smallSize) {
  const double pad = kPadding * textSize;
  const double labelW = LabelWidth(rows, measure, textSize);
  const double width = labelW + kValueWidth;
  const double rowH = measure.Height(textSize) + 2 * pad;
  const double smallH = measure.Height(smallSize) + 2 * pad;
  const double height = static_cast<double>(rows.size()) * rowH + smallH;

  TTitleBlock block;
  block.Box = {corner.X - width, corner.Y - height, width, height};
  const double left = block.Box.X, top = block.Box.Y, right = corner.X, bottom = corner.Y;
  block.Rules = {{{left, top}, {right, top}},
                 {{right, top}, {right, bottom}},
                 {{right, bottom}, {left, bottom}},
                 {{left, bottom}, {left, top}}};
  const double textH = measure.Height(textSize);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double y = top + static_cast<double>(i) * rowH;
    if (i > 0) block.Rules.push_back({{left, y}, {right, y}});
    block.Texts.push_back(
        {rows[i].Label, {left + pad, y + pad, labelW - 2 * pad, textH}, textSize});
    block.Texts.push_back({rows[i].Value,
                           {left + labelW + pad, y + pad, kValueWidth - 2 * pad, textH},
                           textSize,
                           TAlign::Left,
                           false,
                           true});
  }
  const double smallTop = top + static_cast<double>(rows.size()) * rowH;
  block.Rules.push_back({{left, smallTop}, {right, smallTop}});
  block.Rules.push_back({{left + labelW, top}, {left + labelW, smallTop}});
  block.Texts.push_back({program,
                         {left + pad, smallTop + pad, width - 2 * pad, measure.Height(smallSize)},
                         smallSize,
                         TAlign::Right,
                         false,
                         true});
  return block;
}

}  // namespace door
