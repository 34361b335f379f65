#include "TitleBlock.h"

#include <algorithm>
#include <string_view>

#include "CutListTable.h"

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

// Every line break (CR, LF, CR LF, VT, FF, NEL, U+2028, U+2029) as one
// blank.
std::string OneLine(const std::string& text) {
  constexpr std::string_view kBreaks[] = {"\r\n", "\n",           "\r",           "\v",
                                          "\f",   "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
  std::string line;
  line.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = std::string_view(text).substr(at);
    const auto* found = std::find_if(std::begin(kBreaks), std::end(kBreaks),
                                     [&](std::string_view mark) { return rest.starts_with(mark); });
    if (found != std::end(kBreaks)) {
      line += ' ';
      at += found->size();
    } else {
      line += text[at++];
    }
  }
  return line;
}

// The lines a value takes in its cell: one, or for a row that wraps as
// many as its words need up to kNoteLines, the last holding the rest.
std::vector<std::string> CellLines(const TTitleRow& row, double width,
                                   const TTextMeasure& measure, double size) {
  if (!row.Wraps) return {row.Value};
  std::vector<std::string> lines = WrapText(row.Value, width, measure, size);
  if (lines.empty()) return {std::string()};
  if (lines.size() > kNoteLines) {
    std::string rest;
    for (std::size_t i = kNoteLines - 1; i < lines.size(); ++i) {
      rest += (rest.empty() ? "" : " ") + lines[i];
    }
    lines.resize(kNoteLines - 1);
    lines.push_back(rest);
  }
  return lines;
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
  return {{"Job", OneLine(details.Job)},
          {"Customer", OneLine(details.Customer)},
          {"Door", OneLine(details.DoorRef)},
          {"Drawn by", OneLine(details.DrawnBy)},
          {"Date", OneLine(details.Date)},
          {"Unit", unitText},
          {"Scale", scaleText},
          {"Sheet size", PaperDescription(details.Paper, landscape)},
          {"Notes", OneLine(details.Notes), true}};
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
  const double textH = measure.Height(textSize);
  const double valueW = kValueWidth - 2 * pad;
  std::vector<std::vector<std::string>> cells;
  double rowsH = 0;
  for (const TTitleRow& row : rows) {
    cells.push_back(CellLines(row, valueW, measure, textSize));
    rowsH += static_cast<double>(cells.back().size()) * textH + 2 * pad;
  }
  const double smallH = measure.Height(smallSize) + 2 * pad;
  const double height = rowsH + smallH;

  TTitleBlock block;
  block.Box = {corner.X - width, corner.Y - height, width, height};
  const double left = block.Box.X, top = block.Box.Y, right = corner.X, bottom = corner.Y;
  block.Rules = {{{left, top}, {right, top}},
                 {{right, top}, {right, bottom}},
                 {{right, bottom}, {left, bottom}},
                 {{left, bottom}, {left, top}}};
  double y = top;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) block.Rules.push_back({{left, y}, {right, y}});
    block.Texts.push_back(
        {rows[i].Label, {left + pad, y + pad, labelW - 2 * pad, textH}, textSize});
    // Each line's top where the one above ends, to the last bit.
    double lineY = y + pad;
    for (const std::string& line : cells[i]) {
      block.Texts.push_back({.Text = line,
                             .Box = {left + labelW + pad, lineY, valueW, textH},
                             .Size = textSize,
                             .Elide = true});
      lineY = block.Texts.back().Box.Bottom();
    }
    y += static_cast<double>(cells[i].size()) * textH + 2 * pad;
  }
  const double smallTop = y;
  block.Rules.push_back({{left, smallTop}, {right, smallTop}});
  block.Rules.push_back({{left + labelW, top}, {left + labelW, smallTop}});
  block.Texts.push_back(
      {.Text = program,
       .Box = {left + pad, smallTop + pad, width - 2 * pad, measure.Height(smallSize)},
       .Size = smallSize,
       .Align = TAlign::Right,
       .Elide = true});
  return block;
}

}  // namespace door
