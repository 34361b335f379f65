#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A captioned group of radio buttons laid out in columns that fill top to
// bottom, then left to right, with one item chosen. Like a single control
// in the tab order: Tab stops at the chosen item only, the arrow keys move
// between the items.
class TRadioGroup final : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const { return Buttons_.checkedId(); }
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return Items_.value(index); }
  int Count() const { return static_cast<int>(Items_.size()); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeItems();
  void UpdateTabStop();

  QList<QRadioButton*> Items_;
  QButtonGroup Buttons_;
  int Columns_;
};
