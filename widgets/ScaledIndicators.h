#pragma once

#include <QProxyStyle>

// Qt's Windows styles take the radio circles' and check boxes' size from
// the system's visual style, which under some Windows look-alikes stays
// at its 96-dpi size (about 11 px beside 24 px text at 144 dpi) and whose
// change-of-state fade can stop on its first frame, leaving a circle drawn
// almost white. This style draws both indicators itself, 13 pixels per
// 96 dpi as Windows sizes them, in the flat Windows 10 manner and without
// a fade; and it keeps a button's focus rectangle a pixel clear of the
// caption, which on a button one text line high it would otherwise cross.
// Everything else is the platform's style.
class TScaledIndicatorStyle final : public QProxyStyle {
 public:
  explicit TScaledIndicatorStyle(QStyle* platform);

  // Whether `style` is one of Qt's Windows styles, the ones it mends.
  static bool Mends(const QStyle& style);

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
