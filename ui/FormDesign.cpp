#include "FormDesign.h"

#include <QFontMetrics>
#include <algorithm>

namespace design {

QFont ArialFont(int pixelSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(pixelSize, 1));
  return font;
}

namespace {

int TextHeight(int pixelSize) { return QFontMetrics(ArialFont(pixelSize)).height(); }

}  // namespace

TDesignScale::TDesignScale(int logicalDpi)
    : Dpi_(std::max(logicalDpi, 1)),
      DesignTextHeight_(std::max(TextHeight(kFormFontPx), 1)),
      TextHeight_(TextHeight(FontPx(kFormFontPx))) {}

QRect TDesignScale::Rect(const TDesignRect& rect) const {
  return {Length(rect.Left), Length(rect.Top), Length(rect.Width), Length(rect.Height)};
}

QSize TDesignScale::Size(const QSize& size) const {
  return {Length(size.width()), Length(size.height())};
}

}  // namespace design
