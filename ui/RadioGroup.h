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
// filled: the inside shows the colour of what lies beneath. On a dark
// panel the frame and the items' circles read at kControlContrast: where
// the palette's shades and the style's circles would not, the frame's light
// line is lifted and the circles are ringed in it. A light panel's look is
// the palette's and the style's own, as it has always been.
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
