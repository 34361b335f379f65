#pragma once

#include <QColor>

// Colours that stay readable whatever palette the desktop hands the window.
// Contrast is the ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05),
// of sRGB colours, from 1 (the same) to 21 (black on white); 4.5 is the
// usual floor for body text.

inline constexpr double kReadableContrast = 4.5;
// The floor for what shows a control's shape and state: a radio button's
// circle, a group's frame.
inline constexpr double kControlContrast = 3.0;

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// `wanted` itself where it reaches `contrast` on `background`; otherwise
// `wanted` moved the least way towards white or black (whichever
// `background` sets off better) that does, or that end itself. Against any
// background one of white and black reaches 4.58.
QColor ReadableColour(const QColor& wanted, const QColor& background, double contrast);

// `wanted` itself where it reads on `background` (kReadableContrast);
// otherwise the desktop's own link colour if that reads; otherwise
// ReadableColour, which always finds one.
QColor ReadableLinkColour(const QColor& wanted, const QColor& desktopLink,
                          const QColor& background);
