#include "RadioGroup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <optional>

#include "ReadableColours.h"

namespace {

// The panel behind the group is darker than its text: a dark theme.
bool OnADarkPanel(const QPalette& palette) {
  return RelativeLuminance(palette.color(QPalette::Window)) <
         RelativeLuminance(palette.color(QPalette::WindowText));
}

// A line that shows a control's shape at kControlContrast: of the
// palette's light and dark shades the one that stands out more from the
// panel (the light one on a dark panel, the dark one on a light), moved
// only as far as it needs.
QColor ControlLine(const QPalette& palette) {
  const QColor panel = palette.color(QPalette::Window);
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor shade = ContrastRatio(light, panel) >= ContrastRatio(dark, panel) ? light : dark;
  return ReadableColour(shade, panel, kControlContrast);
}

// How far the style's own unchecked circle stands out from the panel, at
// its most: drawn on the panel's colour and measured pixel by pixel.
double StyleCircleContrast(const QRadioButton& item) {
  QStyleOptionButton option;
  option.initFrom(&item);
  option.state = (option.state | QStyle::State_Off) & ~QStyle::State_HasFocus;
  const QRect circle =
      item.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &item);
  const QColor panel = item.palette().color(QPalette::Window);
  QImage image(circle.size(), QImage::Format_RGB32);
  image.fill(panel);
  {
    QPainter painter(&image);
    painter.translate(-circle.topLeft());
    option.rect = circle;
    item.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, &item);
  }
  double most = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      most = std::max(most, ContrastRatio(QColor(image.pixel(x, y)), panel));
    }
  }
  return most;
}

// An item takes a click anywhere in its cell, not only on its circle and
// caption. Where the style's circle would not read on the panel (Fusion's
// ring, a shade darker than the panel, is 2 : 1 on a light one; on a dark
// theme its circle takes the fields' shade and barely shows) the item rings
// it in the group's readable line colour. A style whose circle reads keeps
// its own look.
class TRadioItem final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  void changeEvent(QEvent* event) override {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
      NeedsRing_.reset();
  }

  void paintEvent(QPaintEvent* event) override {
    QRadioButton::paintEvent(event);
    if (!NeedsRing_) {
      NeedsRing_ = StyleCircleContrast(*this) < kControlContrast;
    }
    if (!*NeedsRing_) return;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect circle = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels wide, so that some pixels of the smoothed ring take its
    // whole colour at one device pixel per pixel too.
    painter.setPen(QPen(ControlLine(palette()), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(circle).adjusted(1, 1, -1, -1));
  }

 private:
  std::optional<bool> NeedsRing_;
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
  QColor dark = palette().color(QPalette::Dark);
  QColor light = palette().color(QPalette::Light);
  const QColor panel = palette().color(QPalette::Window);
  // On a dark panel, where neither line reads (both lie close to a dark
  // theme's panel), the light one is made to. A light panel keeps the
  // palette's shades, as the window has always shown them.
  if (OnADarkPanel(palette()) && ContrastRatio(dark, panel) < kControlContrast &&
      ContrastRatio(light, panel) < kControlContrast) {
    light = ControlLine(palette());
  }
  FrameRect(painter, frame.translated(1, 1), light);
  FrameRect(painter, frame, dark);
  painter.restore();

  style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                        title(), QPalette::WindowText);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}
