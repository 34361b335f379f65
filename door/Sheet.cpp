#include "Sheet.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <optional>

#include "DrawingScale.h"
#include "ShopDrawing.h"

namespace door {
namespace {

constexpr double kGap = 10;  // points between the sheet's parts

bool Fits(const TDimensionLayout& layout, const TBox& area) {
  return layout.Extent.W <= area.W && layout.Extent.H <= area.H;
}

struct TDrawnSize {
  double W, H;  // of everything drawn, in units
};

TDrawnSize DrawnSize(const TShopDrawing& drawing) {
  const TUnitBounds b = DrawnBounds(drawing.Rects);
  return {static_cast<double>(b.Right - b.Left), static_cast<double>(b.Bottom - b.Top)};
}

// A drawing laid out at a scale, points per unit, and the scale's 1:n
// (0 when not to scale).
struct TScaledDrawing {
  TDimensionLayout Layout;
  double Scale = 0;
  std::int64_t Denominator = 0;
};

// The largest standard scale at which the door and its dimensions fit; the
// smallest when none does.
TScaledDrawing AtStandardScale(const TShopDrawing& drawing, double pointsPerUnit, TUnit unit,
                               const TBox& area, const TTextMeasure& measure) {
  const TDrawnSize size = DrawnSize(drawing);
  const auto at = [&](std::int64_t n) {
    return pointsPerUnit / static_cast<double>(n);
  };
  const std::vector<std::int64_t>& scales = StandardScales(unit);
  for (const std::int64_t n : scales) {
    // The door alone too large: no need to place its values.
    if (size.W * at(n) > area.W || size.H * at(n) > area.H) continue;
    TDimensionLayout layout = LayoutDimensions(drawing, at(n), measure, kSheetTextSize);
    if (Fits(layout, area)) return {std::move(layout), at(n), n};
  }
  const std::int64_t smallest = scales.back();
  return {LayoutDimensions(drawing, at(smallest), measure, kSheetTextSize), at(smallest),
          smallest};
}

// As large as fits: the room the values take hardly depends on the scale,
// so a few rounds of taking it off the area's size settle. Not to scale.
TScaledDrawing Filling(const TShopDrawing& drawing, const TBox& area, const TTextMeasure& measure) {
  const TDrawnSize size = DrawnSize(drawing);
  double scale = std::max(0.0, std::min(area.W / size.W, area.H / size.H));
  TDimensionLayout layout = LayoutDimensions(drawing, scale, measure, kSheetTextSize);
  for (int round = 0; round < 40 && scale > 0; ++round) {
    const double extraW = layout.Extent.W - size.W * scale;
    const double extraH = layout.Extent.H - size.H * scale;
    const double wanted =
        std::max(0.0, std::min((area.W - extraW) / size.W, (area.H - extraH) / size.H));
    if (Fits(layout, area) && wanted >= scale) break;
    scale = std::min(wanted, scale * 0.98);
    layout = LayoutDimensions(drawing, scale, measure, kSheetTextSize);
  }
  return {std::move(layout), scale, 0};
}

// "Joint allowance 25 at each joining end; panel allowance 8 on each side
// of an opening", with the glass's own allowance where a row is glass;
// nothing when no allowance applies.
std::optional<std::string> AllowancesNote(const TAllowances& allowances,
                                          const TConstruction& construction, TLengthFormat format) {
  const bool glass = construction.Upper == TInfill::Glass || construction.Lower == TInfill::Glass;
  const auto grooved = [&](TInfill infill) {
    return construction.Upper == infill || construction.Lower == infill;
  };
  const bool opening = grooved(TInfill::Opening), panel = grooved(TInfill::Panel);
  const bool panelApplies = (opening || panel) && allowances.Panel != 0;
  const bool glassApplies = glass && allowances.Glass != 0;
  if (allowances.Joint == 0 && !panelApplies && !glassApplies) return std::nullopt;
  std::string note =
      "Joint allowance " + LengthText(allowances.Joint, format) + " at each joining end";
  if (opening || panel) {
    note += "; panel allowance " + LengthText(allowances.Panel, format) + " on each side of " +
            (opening && panel ? "an opening or a panel"
             : panel          ? "a panel"
                              : "an opening");
  }
  if (glass) {
    note +=
        "; glass allowance " + LengthText(allowances.Glass, format) + " on each side of the glass";
  }
  return note;
}

// "Oak, 45 thick"; nothing for a timber not given.
std::optional<std::string> TimberText(const TTimber& timber, TLengthFormat format) {
  if (timber.Material.empty() && timber.Thickness == 0) return std::nullopt;
  std::string text = timber.Material;
  if (timber.Thickness != 0) {
    text += (text.empty() ? "" : ", ") + LengthText(timber.Thickness, format) + " thick";
  }
  return text;
}

// "Frame timber Oak, 45 thick; panel timber Oak, 18 thick"; the panels'
// only when a row has panels.
std::optional<std::string> TimberNote(const TConstruction& construction, TLengthFormat format) {
  const bool panels = construction.Upper == TInfill::Panel || construction.Lower == TInfill::Panel;
  const std::optional<std::string> frame = TimberText(construction.Frame, format);
  const std::optional<std::string> panel =
      panels ? TimberText(construction.Panels, format) : std::nullopt;
  if (!frame && !panel) return std::nullopt;
  if (!panel) return "Frame timber " + *frame;
  if (!frame) return "Panel timber " + *panel;
  return "Frame timber " + *frame + "; panel timber " + *panel;
}

std::string CutListCaption(TUnit unit, std::int32_t doorsOff) {
  const std::string_view text = UnitText(unit);
  std::string caption = doorsOff > 1 ? "Cut list per door" : "Cut list";
  if (!text.empty()) caption += ", sizes in " + std::string(text);
  if (doorsOff > 1) caption += "; in brackets, for all " + std::to_string(doorsOff) + " off";
  return caption;
}

}  // namespace

std::vector<std::string> SheetNotes(const TDoorSpec& spec, const TAllowances& allowances,
                                    const std::vector<TCutPiece>& pieces,
                                    const TConstruction& construction, TLengthFormat format) {
  std::vector<std::string> notes{
      construction.Build == TBuild::MuntinsThrough
          ? "Stiles run through; rails between stiles; mullions between rails"
          : "Stiles run through; rails between stiles; mid rail through between the stiles; "
            "muntins between the rails and the mid rail"};
  if (auto remainder = RemainderNote(spec, construction, format)) notes.push_back(*remainder);
  if (auto allowed = AllowancesNote(allowances, construction, format)) notes.push_back(*allowed);
  if (construction.Horn != 0) {
    notes.push_back("Horns " + LengthText(construction.Horn, format) +
                    " at each end of each stile, cut off after glueing");
  }
  if (auto timber = TimberNote(construction, format)) notes.push_back(*timber);
  if (std::any_of(pieces.begin(), pieces.end(),
                  [](const TCutPiece& piece) { return piece.AsDrawnEmpty; })) {
    notes.emplace_back(kEmptyPieceNote);
  }
  return notes;
}

TSheet LayoutSheetTurned(const TDoorSpec& spec, const TDrawingDetails& details,
                         const std::string& program, const TTextMeasure& measure, bool landscape,
                         std::int32_t doorsOff) {
  TSheet sheet;
  const TPaperSize paper = PaperPoints(details.Paper);
  sheet.Paper = details.Paper;
  sheet.Landscape = landscape;
  sheet.Width = landscape ? paper.Height : paper.Width;
  sheet.Height = landscape ? paper.Width : paper.Height;
  sheet.Printable = {kSheetMargin, kSheetMargin, sheet.Width - 2 * kSheetMargin,
                     sheet.Height - 2 * kSheetMargin};
  const TBox& p = sheet.Printable;

  // The scale's text has to be in the title block before the title block
  // can be measured, and the scale needs the room the block leaves; the
  // block's width hangs on its labels only, so measure it with a stand-in.
  const std::vector<TTitleRow> draft = TitleRows(details, "", landscape);
  const double titleW = TitleBlockWidth(draft, measure, kSheetTextSize);
  const TTitleBlock draftBlock = LayoutTitleBlock(draft, program, {p.Right(), p.Bottom()}, measure,
                                                  kSheetTextSize, kSheetSmallSize);

  sheet.Format = LengthFormatOf(details);
  const TLengthFormat format = sheet.Format;
  sheet.Pieces = MakeCutList(spec, details.Allowances, details.Construction);
  const std::vector<std::string> notes =
      SheetNotes(spec, details.Allowances, sheet.Pieces, details.Construction, format);
  const std::string caption = CutListCaption(details.Unit, doorsOff);
  const double besideW = p.W - titleW - kGap;
  const bool beside = CutListTableWidth(sheet.Pieces, format, doorsOff, measure, kSheetTextSize) <= besideW;
  // Beside the title block when there is room, else above it.
  const double listW = beside ? besideW : std::max(titleW, 0.0);
  const TCutListTable draftList = LayoutCutListTable(sheet.Pieces, format, doorsOff, caption, notes, {0, 0},
                                                     listW, measure, kSheetTextSize);
  const TPagePoint listAt =
      beside ? TPagePoint{p.X, p.Bottom() - std::max(draftList.Box.H, draftBlock.Box.H)}
             : TPagePoint{p.Right() - std::max(titleW, draftList.Box.W),
                          draftBlock.Box.Y - kGap - draftList.Box.H};
  sheet.CutList = LayoutCutListTable(sheet.Pieces, format, doorsOff, caption, notes, listAt, listW, measure,
                                     kSheetTextSize);

  const double bandTop = std::min(sheet.CutList.Box.Y, draftBlock.Box.Y);
  sheet.DrawingArea = {p.X, p.Y, p.W, std::max(0.0, bandTop - kGap - p.Y)};

  const TShopDrawing drawing = MakeShopDrawing(spec, details.Construction, format);
  const double pointsPerUnit = PointsPerStep(details);
  TScaledDrawing scaled =
      pointsPerUnit > 0
          ? AtStandardScale(drawing, pointsPerUnit, details.Unit, sheet.DrawingArea, measure)
          : Filling(drawing, sheet.DrawingArea, measure);
  sheet.Drawing = std::move(scaled.Layout);
  sheet.Scale = scaled.Scale;
  sheet.ScaleDenominator = scaled.Denominator;
  // Centred in its room.
  const TBox& area = sheet.DrawingArea;
  const TBox& extent = sheet.Drawing.Extent;
  Translate(sheet.Drawing, area.X + (area.W - extent.W) / 2 - extent.X,
            area.Y + (area.H - extent.H) / 2 - extent.Y);

  sheet.TitleBlock = LayoutTitleBlock(
      TitleRows(details, ScaleText(sheet.ScaleDenominator, details.Unit, PaperName(details.Paper)),
                landscape),
      program, {p.Right(), p.Bottom()}, measure, kSheetTextSize, kSheetSmallSize);
  return sheet;
}

TSheet LayoutSheet(const TDoorSpec& spec, const TDrawingDetails& details,
                   const std::string& program, const TTextMeasure& measure,
                   std::int32_t doorsOff) {
  TSheet portrait = LayoutSheetTurned(spec, details, program, measure, false, doorsOff);
  TSheet landscape = LayoutSheetTurned(spec, details, program, measure, true, doorsOff);
  return landscape.Scale > portrait.Scale ? landscape : portrait;
}

}  // namespace door
