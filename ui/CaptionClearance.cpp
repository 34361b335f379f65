#include "CaptionClearance.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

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
