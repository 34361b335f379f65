#include "CaptionClearance.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QTextLayout>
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

namespace {

// The lines the label's caption wraps onto at `width`, as the label wraps
// it.
int LinesAt(const QLabel& label, int width) {
  QTextLayout layout(label.text(), label.font(), &label);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ++lines;
  }
  layout.endLayout();
  return lines;
}

// Widens the label to its left, its right edge kept, until its caption
// fits at a width an average character narrower.
template <typename TFits>
void WidenUntilItFits(QLabel& label, const TFits& fits) {
  if (fits(label.width())) return;
  const int spare = label.fontMetrics().averageCharWidth();
  const int right = label.geometry().right();
  // As far as the parent's left edge at most; a caption that does not fit
  // even then keeps the width it has there.
  int width = label.width();
  while (right - width >= 0 && !fits(width - spare)) ++width;
  label.setGeometry(right - width + 1, label.y(), width, label.height());
}

}  // namespace

void KeepCaptionOnItsLines(QLabel& label) {
  // The design gave each label whole lines of its font; scaled, a height
  // may fall a few rows short of them.
  const int lines =
      std::max(1, qRound(static_cast<double>(label.height()) / label.fontMetrics().lineSpacing()));
  WidenUntilItFits(label, [&](int width) { return LinesAt(label, width) <= lines; });
}

void KeepCaptionAbove(QLabel& label, const QWidget& below) {
  // The rows from the label's top to one pixel above `below`.
  const int room = below.y() - 1 - label.y();
  WidenUntilItFits(label, [&](int width) { return label.heightForWidth(width) <= room; });
  label.resize(label.width(), std::max(label.height(), label.heightForWidth(label.width())));
}
