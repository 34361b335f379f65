#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DoorSpec.h"
#include "DrawingDetails.h"

namespace door {

// A job: the doors of one order, each with its reference and how many of
// it to make, and the details every sheet of the order carries. Plain
// values: the window edits a TJob through the operations below, the job
// file (JobFile) reads and writes one whole.

struct TJobDoor {
  std::string Reference;  // the door's name on its sheet, "D3" say
  std::int32_t Quantity = 1;
  TDoorSpec Spec;                // as it passed CheckDoorSpec
  TConstruction Construction{};  // its own, so doors of one job may be made differently
  friend bool operator==(const TJobDoor&, const TJobDoor&) = default;
};

struct TJob {
  // What every sheet of the job carries; its DoorRef stays empty, as each
  // sheet names its own door.
  TDrawingDetails Details;
  std::vector<TJobDoor> Doors;
  // Added to the running length of each stock the cut list totals, in
  // percent, 0 to 100: what the workshop orders beyond what it cuts.
  std::int32_t WastePercent = 0;
  friend bool operator==(const TJob&, const TJob&) = default;
};

// The job's details as the sheet of `door` takes them: its reference and
// its own construction.
TDrawingDetails SheetDetails(const TJob& job, const TJobDoor& door);

// A reference no door of the job has yet: "D" and the lowest number from
// the job's size + 1 up that is free, so doors added one after another are
// D1, D2, D3 ...
std::string NextDoorReference(const TJob& job);

// Appends `spec` as one door under NextDoorReference, made as the job's
// standard construction (its Details' Construction). Returns its index.
std::size_t AddDoor(TJob& job, const TDoorSpec& spec);

// Each operation returns false, changing nothing, when the index is out of
// range or (for the edits) the new value is refused.
bool RemoveDoor(TJob& job, std::size_t index);
bool MoveDoorUp(TJob& job, std::size_t index);
bool MoveDoorDown(TJob& job, std::size_t index);
// Any text, the empty one included: a reference is the workshop's to name.
bool SetDoorReference(TJob& job, std::size_t index, std::string reference);
// A positive whole number.
bool SetDoorQuantity(TJob& job, std::size_t index, std::int32_t quantity);

}  // namespace door
