#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "PictureSurface.h"
#include "ReadDoorSpec.h"

namespace door {

// The text area's lines, as the press needs them.
class TLineList {
 public:
  virtual ~TLineList() = default;
  virtual void Clear() = 0;
  virtual void Add(std::string_view line) = 0;

 protected:
  TLineList() = default;
  TLineList(const TLineList&) = default;
  TLineList& operator=(const TLineList&) = default;
};

// Hands out the picture surface; the window creates it on the first call.
using TSurfaceProvider = std::function<TPictureSurface&()>;

// One press of "Draw it": asks for the surface first (so the picture area
// turns white on the first press whatever the inputs), reads and checks the
// inputs with their messages, and only when all checks pass draws the door
// and replaces the lines with the summary. Keeps nothing between presses.
// Returns the door drawn, or nothing when a check failed.
std::optional<TDoorSpec> RunDrawAction(const TDoorFieldTexts& texts, int selectedIndex,
                                       const TSurfaceProvider& surfaceProvider,
                                       const TMessageFunction& showMessage, TLineList& lines);

}  // namespace door
