#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

#include "ReadableColours.h"

// What a piece of text on a plain ground shows, read from its pixels: the
// ground is the commonest colour, the ink the one that stands out most from
// it (a glyph's stems are solid ink; its antialiased edges lie between).
struct TTextInk {
  QColor Ground;
  QColor Ink;

  double Contrast() const { return ContrastRatio(Ink, Ground); }
  QString Describe() const {
    return QStringLiteral("ink %1 on %2: %3 : 1")
        .arg(Ink.name(), Ground.name())
        .arg(Contrast(), 0, 'f', 2);
  }
};

// The colour of `image` that stands out most from `ground`.
inline TTextInk InkOn(const QImage& image, const QColor& ground) {
  QColor ink(ground);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour(image.pixel(x, y) & RGB_MASK);
      if (ContrastRatio(colour, ground) > ContrastRatio(ink, ground)) ink = colour;
    }
  }
  return {ground, ink};
}

inline TTextInk TextInkOf(const QImage& image) {
  QHash<QRgb, qsizetype> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & RGB_MASK];
  }
  QRgb ground = 0;
  qsizetype most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      ground = it.key();
    }
  }
  return InkOn(image, QColor(ground));
}
