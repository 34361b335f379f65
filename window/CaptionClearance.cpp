#include "CaptionClearance.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <algorithm>

QRect CaptionRect(const QLabel& label) {
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  return label.fontMetrics()
      .boundingRect(label.contentsRect(), flags, label.text())
      .translated(label.pos());
}

void KeepCaptionClearOf(QLabel& label, const QWidget& field) {
  // QRect::right() is the last column the caption covers.
  const int overlap = CaptionRect(label).right() + 2 - field.x();
  if (overlap > 0) label.move(label.x() - overlap, label.y());
}

void KeepCaptionAbove(QLabel& label, const QWidget& below) {
  // The rows from the label's top to one pixel above `below`.
  const int room = below.y() - 1 - label.y();
  const auto fits = [&](int width) { return label.heightForWidth(width) <= room; };
  if (!fits(label.width())) {
    const int spare = label.fontMetrics().averageCharWidth();
    const int right = label.geometry().right();
    // As far as the parent's left edge at most; a caption that does not fit
    // even then keeps the width it has there.
    int width = label.width();
    while (right - width >= 0 && !fits(width - spare)) ++width;
    label.setGeometry(right - width + 1, label.y(), width, label.height());
  }
  label.resize(label.width(), std::max(label.height(), label.heightForWidth(label.width())));
}
