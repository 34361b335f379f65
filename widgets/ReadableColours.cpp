/*
 * Weighs two colours by their luminances and, where they stand too close, walks one of them
 * towards white or black until the ratio is met. No state is kept, and all choices rest on the
 * same contrast measure.
 */
#include "ReadableColours.h"

#include <algorithm>
#include <cmath>

namespace {

// Channel 10 (0.039) still takes the straight part, 11 (0.043) the power curve.
double Linear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Computed afresh from the start, so rounding never adds up: 200 towards 0 at step 1 of 255 is
// 199.
int Towards(int from, int to, int step, int steps) {
  return from + static_cast<int>(std::lround((to - from) * static_cast<double>(step) / steps));
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // The order of the arguments does not matter, and 0.05 keeps black from dividing by zero.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColour(const QColor& wanted, const QColor& background, double contrast) {
  if (ContrastRatio(wanted, background) >= contrast) return wanted;
  const QColor end = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
                         ? QColor(Qt::white)
                         : QColor(Qt::black);
  const QColor from = wanted.toRgb();
  // Steps of one channel unit at most, so the colour found is the first
  // that reads, not one well past it.
  constexpr int kSteps = 255;
  // Step 0 was tested above; step 255 would be `end`, returned unmeasured.
  for (int step = 1; step < kSteps; ++step) {
    // Opaque: the alpha of `wanted` is dropped.
    const QColor candidate(Towards(from.red(), end.red(), step, kSteps),
                           Towards(from.green(), end.green(), step, kSteps),
                           Towards(from.blue(), end.blue(), step, kSteps));
    if (ContrastRatio(candidate, background) >= contrast) return candidate;
  }
  return end;
}

QColor ReadableLinkColour(const QColor& wanted, const QColor& desktopLink,
                          const QColor& background) {
  if (ContrastRatio(wanted, background) >= kReadableContrast) return wanted;
  if (ContrastRatio(desktopLink, background) >= kReadableContrast) return desktopLink;
  return ReadableColour(wanted, background, kReadableContrast);
}
