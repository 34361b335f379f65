#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Sheet.h"
#include "SheetGeometry.h"
#include "TextMeasure.h"

namespace doortest {

using door::BoxesOverlap, door::BoxInside, door::LineCrossesBox, door::TBox, door::TPageLine,
    door::TPagePoint, door::TPageRect, door::TSheet, door::TSheetText, door::TTextMeasure;

// Every digit, letter and sign as wide as 0.6 of the font's size: a plain
// stand-in for a painter's font, wide enough to be a hard case.
inline TTextMeasure FixedAdvanceMeasure() {
  return {[](std::string_view text, double size) {
            return 0.6 * size * static_cast<double>(text.size());
          },
          1.2};
}

// What is wrong with a laid-out sheet, one line a fault; empty when no
// value overlaps another text, a line of the drawing or of a table, the
// title block or the margins, and every text has the room it is measured
// to need.
inline std::vector<std::string> SheetFaults(const TSheet& sheet, const TTextMeasure& measure) {
  std::vector<std::string> faults;
  std::vector<TPageLine> lines = sheet.Drawing.Lines;
  for (const TPageRect& r : sheet.Drawing.Rects) {
    lines.push_back({{r.X1, r.Y1}, {r.X2, r.Y1}});
    lines.push_back({{r.X2, r.Y1}, {r.X2, r.Y2}});
    lines.push_back({{r.X2, r.Y2}, {r.X1, r.Y2}});
    lines.push_back({{r.X1, r.Y2}, {r.X1, r.Y1}});
  }
  std::vector<TPageLine> tableRules = sheet.TitleBlock.Rules;
  tableRules.insert(tableRules.end(), sheet.CutList.Rules.begin(), sheet.CutList.Rules.end());

  const auto inside = [&](const TPageLine& line) {
    for (const TPagePoint& point : {line.A, line.B}) {
      if (!BoxInside({point.X, point.Y, 0, 0}, sheet.Printable)) return false;
    }
    return true;
  };
  for (const TPageLine& line : lines) {
    if (!inside(line)) faults.push_back("a line of the drawing leaves the margins");
  }

  std::vector<TSheetText> others = sheet.TitleBlock.Texts;
  others.insert(others.end(), sheet.CutList.Texts.begin(), sheet.CutList.Texts.end());
  const auto fitsText = [&](const TSheetText& text) {
    const double along = text.Vertical ? text.Box.H : text.Box.W;
    return text.Elide || measure.Width(text.Text, text.Size) <= along + 1e-9;
  };

  const auto& values = sheet.Drawing.Values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const TSheetText& value = values[i];
    const std::string name = "value \"" + value.Text + "\" (" + std::to_string(i) + ")";
    if (!fitsText(value)) faults.push_back(name + " is longer than its box");
    if (!BoxInside(value.Box, sheet.DrawingArea))
      faults.push_back(name + " leaves the drawing's room");
    if (!BoxInside(value.Box, sheet.Printable)) faults.push_back(name + " leaves the margins");
    if (BoxesOverlap(value.Box, sheet.TitleBlock.Box))
      faults.push_back(name + " overlaps the title block");
    if (BoxesOverlap(value.Box, sheet.CutList.Box))
      faults.push_back(name + " overlaps the cut list");
    for (std::size_t j = i + 1; j < values.size(); ++j) {
      if (BoxesOverlap(value.Box, values[j].Box))
        faults.push_back(name + " overlaps value \"" + values[j].Text + "\" (" + std::to_string(j) +
                         ")");
    }
    for (const TPageLine& line : lines) {
      if (LineCrossesBox(line, value.Box)) {
        faults.push_back(name + " lies over a line");
        break;
      }
    }
  }

  for (std::size_t i = 0; i < others.size(); ++i) {
    const TSheetText& text = others[i];
    const std::string name = "text \"" + text.Text + "\"";
    if (!fitsText(text)) faults.push_back(name + " is longer than its box");
    if (!BoxInside(text.Box, sheet.Printable)) faults.push_back(name + " leaves the margins");
    if (BoxesOverlap(text.Box, sheet.DrawingArea))
      faults.push_back(name + " reaches into the drawing's room");
    for (std::size_t j = i + 1; j < others.size(); ++j) {
      if (BoxesOverlap(text.Box, others[j].Box))
        faults.push_back(name + " overlaps \"" + others[j].Text + "\"");
    }
    for (const TPageLine& rule : tableRules) {
      if (LineCrossesBox(rule, text.Box)) {
        faults.push_back(name + " lies over a rule");
        break;
      }
    }
  }
  if (BoxesOverlap(sheet.CutList.Box, sheet.TitleBlock.Box))
    faults.push_back("the cut list overlaps the title block");
  if (!BoxInside(sheet.TitleBlock.Box, sheet.Printable))
    faults.push_back("the title block leaves the margins");
  return faults;
}

}  // namespace doortest
