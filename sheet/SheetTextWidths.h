#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The sheet's typeface, sized in pixels so that one pixel is one point
// whatever the device's resolution (the painter's unit is the point).
QFont SheetFont(double size);

// The widths of texts in the sheet's typeface, each text measured once per
// size: shaping a text costs far more than looking it up, and a sheet's
// layout measures the same values, labels and notes again and again (both
// ways the paper turns, every door of a job). A width looked up is the one
// measured, so what is laid out does not change. At most `kMostTexts` per
// size are kept, then they are forgotten, so a long job's memory stays flat.
class TSheetTextWidths {
 public:
  static constexpr std::size_t kMostTexts = 4096;

  double Width(std::string_view text, double size);

 private:
  struct TTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  struct TAtSize {
    double Size;
    QFontMetricsF Metrics;
    std::unordered_map<std::string, double, TTextHash, std::equal_to<>> Widths;
  };

  TAtSize& AtSize(double size);

  std::vector<TAtSize> Sizes_;  // a sheet uses two or three
};
