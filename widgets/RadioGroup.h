#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A captioned group of radio buttons laid out in columns that fill top to
// bottom, then left to right, with one item chosen. Like a single control
// in the tab order: Tab stops at the chosen item only. The arrow keys go
// through the items in their order, not by where they sit on the screen:
// Down and Right to the next, Up and Left to the previous, wrapping around
// at either end, and choose the item they reach. The caption sits on the
// top line of an etched frame that spans the whole group, which is not
// filled: the inside shows the colour of what lies beneath. The items'
// circles read at kControlContrast on any panel: where the style's would
// not, they are ringed in a shade of the palette that does. On a dark panel
// the frame reads so too: where neither of the palette's shades would, its
// light line is lifted. A light panel's frame is etched in the palette's
// own shades, as it has always been.
class TRadioGroup final : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const { return Buttons_.checkedId(); }
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return Items_.value(index); }
  int Count() const { return static_cast<int>(Items_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeItems();
  void StepChoice(QObject* from, int step);
  void UpdateTabStop();

  QList<QRadioButton*> Items_;
  QButtonGroup Buttons_;
  int Columns_;
};
