#include "RadioGroup.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <algorithm>

namespace {

// An item takes a click anywhere in its cell, not only on its circle and
// caption.
class TRadioItem final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent), Columns_(std::max(columns, 1)) {
  for (const QString& text : items) {
    auto* item = new TRadioItem(text, this);
    item->installEventFilter(this);
    Buttons_.addButton(item, static_cast<int>(Items_.size()));
    Items_.append(item);
  }
  connect(&Buttons_, &QButtonGroup::idToggled, this, [this] { UpdateTabStop(); });
  ArrangeItems();
}

void TRadioGroup::SetItemIndex(int index) {
  if (QRadioButton* item = Item(index)) item->setChecked(true);
}

// Equal cells below the caption's line, items numbered down each column.
void TRadioGroup::ArrangeItems() {
  if (Items_.isEmpty()) return;
  const int count = Count();
  const int rows = (count + Columns_ - 1) / Columns_;
  const int textHeight = fontMetrics().height();
  const int margin = textHeight / 4;
  const int cellWidth = (width() - 2 * margin) / Columns_;
  const int free = std::max(height() - textHeight - margin, 0);
  const int cellHeight = free / rows;
  const int top = textHeight + (free % rows) / 2;
  for (int i = 0; i < count; ++i) {
    Items_[i]->setGeometry(margin + (i / rows) * cellWidth, top + (i % rows) * cellHeight,
                           cellWidth, cellHeight);
  }
}

// Qt lets Tab into a set of exclusive radio buttons at whichever comes first
// in the focus chain; this group is entered at its chosen item.
void TRadioGroup::UpdateTabStop() {
  for (QRadioButton* item : Items_) {
    item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// Qt moves between exclusive radio buttons by their places on the screen
// and stops at the edges; here the keys follow the items' order.
bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
      StepChoice(watched, 1);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
      StepChoice(watched, -1);
      return true;
    default:
      return false;
  }
}

void TRadioGroup::StepChoice(QObject* from, int step) {
  const auto at = Items_.indexOf(qobject_cast<QRadioButton*>(from));
  if (at < 0) return;
  QRadioButton* item = Items_[(at + step + Items_.size()) % Items_.size()];
  item->setChecked(true);
  item->setFocus(Qt::TabFocusReason);
}

namespace {

// The outline of `rect`, one pixel wide, inside it; filled rather than
// stroked, so that on any screen it covers whole pixels of the layout.
void FrameRect(QPainter& painter, const QRect& rect, const QColor& colour) {
  painter.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
  painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
  painter.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
  painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

}  // namespace

// The caption on the frame's top line, which runs through the middle of a
// text height; the frame etched in the palette's dark and light shades (the
// dark one drawn last, over the light), as a group is drawn on Windows.
void TRadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const int textHeight = metrics.height();
  const QRect caption(textHeight / 2, 0, metrics.horizontalAdvance(title()), textHeight);
  const int top = textHeight / 2 - 1;

  painter.save();
  painter.setClipRegion(QRegion(rect()).subtracted(caption));
  const QRect frame(0, top, width() - 1, height() - top - 1);
  FrameRect(painter, frame.translated(1, 1), palette().color(QPalette::Light));
  FrameRect(painter, frame, palette().color(QPalette::Dark));
  painter.restore();

  style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                        title(), QPalette::WindowText);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}
