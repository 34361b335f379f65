// The job file's reader on any bytes.
//
// Checked on every input: the reader either refuses it with a message or
// gives a job whose every door passes the window's checks, with a positive
// quantity and 1 to 4 sections, no more doors than the cap; such a job,
// written and read again, comes back the same.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "DoorChecks.h"
#include "FuzzCheck.h"
#include "JobFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using door::fuzz::Require;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const jobfile::TJobFileContents read = jobfile::ParseJobFile(bytes);
  if (const auto* problem = std::get_if<jobfile::TJobFileProblem>(&read)) {
    Require(!problem->Text.isEmpty(), "a refusal says what is wrong");
    return 0;
  }
  const door::TJob& job = std::get<door::TJob>(read);
  Require(job.Doors.size() <= static_cast<std::size_t>(jobfile::kMaxDoors), "doors are capped");
  Require(job.Details.DoorRef.empty(), "a job's details name no door");
  for (const door::TJobDoor& door : job.Doors) {
    Require(door.Quantity >= 1, "quantities are positive");
    Require(door.Spec.Frames >= 1 && door.Spec.Frames <= 4, "sections are 1 to 4");
    Require(door::CheckDoorSpec(door.Spec, [](std::string_view) {}), "doors pass the checks");
  }
  const jobfile::TJobFileContents again = jobfile::ParseJobFile(jobfile::JobFileBytes(job));
  Require(std::holds_alternative<door::TJob>(again) && std::get<door::TJob>(again) == job,
          "a job read comes back the same once written");
  return 0;
}
