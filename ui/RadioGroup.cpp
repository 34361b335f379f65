#include "RadioGroup.h"

#include <QFontMetrics>
#include <QRadioButton>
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

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}
