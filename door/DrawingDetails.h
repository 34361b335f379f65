#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Construction.h"
#include "CutList.h"
#include "Length.h"

namespace door {

// The unit the door's numbers are in. The program itself names none, so
// none is the default, and a drawing without one is not to scale.
enum class TUnit { None, Mm, Cm, M, In };

enum class TPaper { A4, A3, Letter };

// Every unit and every paper, in the order they are offered.
inline constexpr std::array kAllUnits = {TUnit::None, TUnit::Mm, TUnit::Cm, TUnit::M, TUnit::In};
inline constexpr std::array kAllPapers = {TPaper::A4, TPaper::A3, TPaper::Letter};

// What the title block says beyond the door itself, typed in the Drawing
// Details dialog and kept between runs. An empty Date stands for the day
// the sheet is made (the window puts it in: the model reads no clock).
// Construction is how the sheet's door is made: the workshop's standard
// for the main window's door, and in a job the standard for doors added
// to it (each door of a job keeps its own, TJobDoor).
struct TDrawingDetails {
  std::string Job;
  std::string Customer;
  std::string DoorRef;
  std::string DrawnBy;
  std::string Date;
  std::string Notes;
  TUnit Unit = TUnit::None;
  // What the door's numbers count, as steps per unit (kAllSteps): 1, whole
  // units, unless an inch shop has chosen a fraction of an inch. The metric
  // units and none count whole units whatever it says.
  std::int32_t StepsPerUnit = 1;
  TAllowances Allowances;
  TPaper Paper = TPaper::A4;
  TConstruction Construction{};
  friend bool operator==(const TDrawingDetails&, const TDrawingDetails&) = default;
};

// "mm", "cm", "m", "in", or "" for none.
std::string_view UnitText(TUnit unit);
// The reverse of UnitText; nothing for a text that names no unit.
std::optional<TUnit> UnitOfText(std::string_view text);
// Points (1/72 inch) in one unit; 0 for none.
double PointsPerUnit(TUnit unit);

// Whether a unit may be counted in steps finer than itself: inches only.
bool TakesFinerSteps(TUnit unit);
// How the details' lengths are written and read: their steps when the
// unit takes them and they are one of kAllSteps, else whole units.
TLengthFormat LengthFormatOf(const TDrawingDetails& details);
// Points in one of the door's numbers: PointsPerUnit over the steps.
double PointsPerStep(const TDrawingDetails& details);

// "A4", "A3", "Letter".
std::string_view PaperName(TPaper paper);
std::optional<TPaper> PaperOfName(std::string_view name);

// The paper's size in points, upright, and in millimetres for the title
// block (whole for A sizes, to a tenth for Letter's 215.9 x 279.4).
struct TPaperSize {
  double Width = 0, Height = 0;
};
TPaperSize PaperPoints(TPaper paper);
std::string PaperDescription(TPaper paper, bool landscape);

}  // namespace door
