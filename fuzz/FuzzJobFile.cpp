// The job file's reader on any bytes.
//
// Checked on every input: the reader either refuses it with one line of
// visible text (no control character of the file's gets into it) or
// gives a job whose every door passes the window's checks, with a positive
// quantity and 1 to 4 sections, no more doors than the cap, no text longer
// and no allowance larger than door/Bounds.h allows; such a job, written
// and read again, comes back the same.

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "Bounds.h"
#include "DoorChecks.h"
#include "FuzzCheck.h"
#include "JobFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using door::fuzz::Require;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const jobfile::TJobFileContents read = jobfile::ParseJobFile(bytes);
  if (const auto* problem = std::get_if<jobfile::TJobFileProblem>(&read)) {
    Require(!problem->Text.isEmpty(), "a refusal says what is wrong");
    for (const QChar c : problem->Text) {
      const char16_t unit = c.unicode();
      Require(unit >= 0x20 && (unit < 0x7F || unit > 0x9F) && unit != 0x2028 && unit != 0x2029,
              "a refusal is one line of visible text");
    }
    return 0;
  }
  const door::TJob& job = std::get<door::TJob>(read);
  Require(job.Doors.size() <= static_cast<std::size_t>(jobfile::kMaxDoors), "doors are capped");
  Require(job.Details.DoorRef.empty(), "a job's details name no door");
  // Characters of UTF-8: every byte but the continuation bytes begins one.
  const auto chars = [](const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  const door::TDrawingDetails& details = job.Details;
  for (const std::string* text :
       {&details.Job, &details.Customer, &details.DrawnBy, &details.Date}) {
    Require(chars(*text) <= door::kMaxLineTextChars, "a detail's text is bounded");
  }
  Require(chars(details.Notes) <= door::kMaxNotesChars, "the notes are bounded");
  Require(details.Allowances.Joint <= door::kMaxAllowance &&
              details.Allowances.Panel <= door::kMaxAllowance,
          "allowances are bounded");
  for (const door::TJobDoor& door : job.Doors) {
    Require(door.Quantity >= 1, "quantities are positive");
    Require(chars(door.Reference) <= door::kMaxLineTextChars, "references are bounded");
    Require(door.Spec.Frames >= 1 && door.Spec.Frames <= 4, "sections are 1 to 4");
    Require(door::CheckDoorSpec(door.Spec, [](std::string_view) {}), "doors pass the checks");
  }
  const jobfile::TJobFileContents again = jobfile::ParseJobFile(jobfile::JobFileBytes(job));
  Require(std::holds_alternative<door::TJob>(again) && std::get<door::TJob>(again) == job,
          "a job read comes back the same once written");
  return 0;
}
