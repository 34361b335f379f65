#include "WindowPlacement.h"

#include <algorithm>
#include <array>

namespace {

enum class TSide { Left, Right, Above, Below };

// The part of `screen` on `side` of `rect`.
QRect Beyond(const QRect& rect, const QRect& screen, TSide side) {
  QRect part = screen;
  switch (side) {
    case TSide::Left:
      part.setRight(rect.left() - 1);
      break;
    case TSide::Right:
      part.setLeft(rect.right() + 1);
      break;
    case TSide::Above:
      part.setBottom(rect.top() - 1);
      break;
    case TSide::Below:
      part.setTop(rect.bottom() + 1);
      break;
  }
  return part.intersected(screen);
}

// As much of `size` as `part` holds, against the side it lies on and at
// the main window's height; an empty rectangle where the part is empty.
QRect FitIn(const QRect& part, TSide side, QSize size, int top) {
  if (part.isEmpty()) return {};
  const QSize fitted = size.boundedTo(part.size());
  const int x = side == TSide::Left ? part.right() - fitted.width() + 1 : part.left();
  const int y = side == TSide::Above ? part.bottom() - fitted.height() + 1
                : side == TSide::Below
                    ? part.top()
                    : std::clamp(top, part.top(), part.bottom() - fitted.height() + 1);
  return {QPoint(x, y), fitted};
}

qint64 Area(const QRect& rect) { return qint64{rect.width()} * rect.height(); }

// The largest placement clear of `clear`, made smaller where it must be.
QRect LargestClearOf(const QRect& clear, const QRect& screen, QSize size, int top) {
  QRect best;
  for (const TSide side : {TSide::Right, TSide::Left, TSide::Below, TSide::Above}) {
    const QRect placed = FitIn(Beyond(clear, screen, side), side, size, top);
    if (Area(placed) > Area(best)) best = placed;
  }
  return best;
}

}  // namespace

QRect PlaceBeside(const QRect& main, const QList<QRect>& keepClear, const QRect& screen,
                  QSize size) {
  for (const TSide side : {TSide::Right, TSide::Left}) {
    const QRect placed = FitIn(Beyond(main, screen, side), side, size, main.top());
    if (placed.size() == size) return placed;
  }
  // Where none leaves room for the whole size, the last's, made smaller.
  QRect placed;
  for (const QRect& clear : keepClear) {
    placed = LargestClearOf(clear, screen, size, main.top());
    if (placed.size() == size) break;
  }
  return placed;
}
