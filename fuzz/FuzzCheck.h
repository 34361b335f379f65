#pragma once

#include <cstdio>
#include <cstdlib>

namespace door::fuzz {

// Stops the run when a property does not hold; libFuzzer then saves the
// input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %s\n", property);
  std::abort();
}

}  // namespace door::fuzz

// For the checks' own loops over pixels: the fuzzer learns nothing from
// their comparisons, and tracing every one would make a large surface cost
// seconds a run. The sanitizers still watch them. Not inlined, or the
// caller's tracing would come back with the code.
#define DOORSKETCH_UNTRACED __attribute__((no_sanitize("coverage"), noinline))
