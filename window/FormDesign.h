#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <cstdint>

// The window's layout as it was designed: pixels at 120 dots per inch,
// relative to the window's client area (the panel's children to the
// panel). One table, scaled to the screen by one factor.

namespace design {

struct TDesignRect {
  int Left;
  int Top;
  int Width;
  int Height;
};

inline constexpr int kDesignDpi = 120;
inline constexpr int kFormFontPx = 20;    // the form's font, every control's unless said otherwise
inline constexpr int kCreditFontPx = 17;  // the credit bar's font

inline constexpr QSize kClient{1206, 713};
// The credit bar keeps its height along the bottom; the panel takes the rest.
inline constexpr int kStaticText1Height = 23;

struct TDesignEntry {
  const char* Name;  // the control's field and object name
  TDesignRect Rect;
};

// The controls on Panel1.
// clang-format off
inline constexpr TDesignEntry kPanelControls[] = {
    //  Name             Left  Top  Width  Height
    {"Image1",        {576,  24,  609,   617}},
    {"NbrFramesGrp",  { 32,  64,  225,    89}},
    {"Label1",        { 40, 184,  147,    23}},
    {"DoorHEdt",      {192, 184,   57,    31}},
    {"Label2",        {256, 184,    9,    23}},
    {"DoorWEdt",      {272, 184,   57,    31}},
    {"Label4",        { 72, 232,  129,    49}},
    {"MullionHOBEdt", {200, 240,   57,    31}},
    {"Label5",        { 72, 296,  121,    33}},
    {"MullionWEdt",   {200, 296,   49,    31}},
    {"DrawBtn",       { 40, 352,  417,    25}},
    {"Memo1",         { 32, 400,  521,   273}},
};
// clang-format on

// number × numerator / denominator rounded to the nearest integer, an exact
// half away from zero, as the Windows MulDiv that scaled the original
// layout rounds. The product is taken in 64 bits; like MulDiv, a zero
// denominator gives -1.
constexpr int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = std::int64_t{number} * numerator;
  const std::int64_t magnitude = product < 0 ? -product : product;
  const std::int64_t divisor = denominator < 0 ? -std::int64_t{denominator} : denominator;
  const std::int64_t rounded = (2 * magnitude + divisor) / (2 * divisor);
  return static_cast<int>((product < 0) != (denominator < 0) ? -rounded : rounded);
}

// "Arial" at a pixel size; fontconfig maps the family to Liberation Sans,
// which has the same metrics.
QFont ArialFont(int pixelSize);

// How the design maps onto a screen: fonts by the ratio of dots per inch,
// then lengths by the ratio of the scaled font's text height to the design
// font's. Both heights come from the same font measure, so the factor is
// exactly 1 at the design resolution whatever the measure says.
class TDesignScale {
 public:
  explicit TDesignScale(int logicalDpi);

  int FontPx(int designPx) const { return MulDiv(designPx, Dpi_, kDesignDpi); }
  int Length(int designLength) const {
    return MulDiv(designLength, TextHeight_, DesignTextHeight_);
  }
  QRect Rect(const TDesignRect& rect) const;
  QSize Size(const QSize& size) const;

 private:
  int Dpi_;
  int DesignTextHeight_;
  int TextHeight_;
};

}  // namespace design
