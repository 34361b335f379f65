#pragma once

#include <QColor>

// Colours that stay readable whatever palette the desktop hands the window.
// Contrast is the ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05),
// of sRGB colours, from 1 (the same) to 21 (black on white); 4.5 is the
// usual floor for body text.

inline constexpr double kReadableContrast = 4.5;

double ContrastRatio(const QColor& first, const QColor& second);

// `wanted` itself where it reads on `background`; otherwise the desktop's
// own link colour if that reads; otherwise `wanted` moved the least way
// towards white or black (whichever `background` sets off better) that
// reads. Against any background one of white and black reaches 4.58, so
// there always is such a colour.
QColor ReadableLinkColour(const QColor& wanted, const QColor& desktopLink,
                          const QColor& background);
