#include "Job.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace door {

TDrawingDetails SheetDetails(const TJob& job, const TJobDoor& door) {
  TDrawingDetails sheet = job.Details;
  sheet.DoorRef = door.Reference;
  sheet.Construction = door.Construction;
  return sheet;
}

std::string NextDoorReference(const TJob& job) {
  std::unordered_set<std::string_view> taken;
  taken.reserve(job.Doors.size());
  for (const TJobDoor& door : job.Doors) taken.insert(door.Reference);
  // Among size + 1 numbers from size + 1 up at most size are taken, so the
  // loop ends within size + 1 steps.
  for (std::size_t number = job.Doors.size() + 1;; ++number) {
    // Appended rather than "D" + ...: GCC 12 at -O3 warns falsely of an
    // overlapping copy in the operator's insert.
    std::string reference(1, 'D');
    reference += std::to_string(number);
    if (!taken.contains(reference)) return reference;
  }
}

std::size_t AddDoor(TJob& job, const TDoorSpec& spec) {
  job.Doors.push_back(TJobDoor{NextDoorReference(job), 1, spec, job.Details.Construction});
  return job.Doors.size() - 1;
}

bool RemoveDoor(TJob& job, std::size_t index) {
  if (index >= job.Doors.size()) return false;
  job.Doors.erase(job.Doors.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool MoveDoorUp(TJob& job, std::size_t index) {
  if (index == 0 || index >= job.Doors.size()) return false;
  std::swap(job.Doors[index - 1], job.Doors[index]);
  return true;
}

bool MoveDoorDown(TJob& job, std::size_t index) {
  if (index + 1 >= job.Doors.size()) return false;
  std::swap(job.Doors[index], job.Doors[index + 1]);
  return true;
}

bool SetDoorReference(TJob& job, std::size_t index, std::string reference) {
  if (index >= job.Doors.size()) return false;
  job.Doors[index].Reference = std::move(reference);
  return true;
}

bool SetDoorQuantity(TJob& job, std::size_t index, std::int32_t quantity) {
  if (index >= job.Doors.size() || quantity < 1) return false;
  job.Doors[index].Quantity = quantity;
  return true;
}

}  // namespace door
