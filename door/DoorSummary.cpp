#include "DoorSummary.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>

namespace door {
namespace {

#if defined(__GNUC__)
#define DOORSKETCH_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define DOORSKETCH_PRINTF_FORMAT
#endif

// printf into a string, with the format checked against its arguments. The
// longest line, with every number at its widest, is under 100 characters,
// so one fixed buffer does.
DOORSKETCH_PRINTF_FORMAT std::string Format(const char* format, ...) {
  char buffer[128];
  std::va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  const auto kept = std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1);
  return std::string(buffer, static_cast<std::size_t>(kept));
}

}  // namespace

TDoorSummary DoorSummaryLines(const TDoorSpec& spec) {
  const char* const plural = spec.Frames == 1 ? "" : "s";
  return {
      Format("Door dimensions: %" PRId32 " W x %" PRId32 " H with %" PRId32 " sections", spec.DoorW,
             spec.DoorH, spec.Frames),
      Format("Mullion width is %" PRId32, spec.MullionW),
      Format("Upper Section opening%s: %" PRId64 " W x %" PRId64 " H  ", plural, SectionW(spec),
             UpperH(spec)),
      Format("Lower Section opening%s: %" PRId64 " W x %" PRId64 " H  ", plural, SectionW(spec),
             LowerH(spec)),
  };
}

}  // namespace door
