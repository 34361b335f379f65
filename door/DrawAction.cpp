#include "DrawAction.h"

#include "DoorPicture.h"
#include "DoorSummary.h"

namespace door {

std::optional<TDoorSpec> RunDrawAction(const TDoorFieldTexts& texts, int selectedIndex,
                                       const TSurfaceProvider& surfaceProvider,
                                       const TMessageFunction& showMessage, TLineList& lines) {
  TPictureSurface& surface = surfaceProvider();

  const auto [spec, ok] = ReadDoorSpec(texts, selectedIndex, showMessage);
  if (!ok) return std::nullopt;

  const TDoorPicture picture =
      LayoutDoorPicture(spec, SectionW(spec), surface.Width(), surface.Height());
  PaintDoorPicture(picture, spec.Frames, surface);

  lines.Clear();
  for (const std::string& line : DoorSummaryLines(spec)) lines.Add(line);
  return spec;
}

}  // namespace door
