#include "FormDriver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "MainWindow.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "SampleDoors.h"
#include "WindowHarness.h"

namespace doortest {

const TDoorEntry& InitialEntry() {
  static const TDoorEntry entry = EntryOf(kInitialDoor);
  return entry;
}

const QStringList& DescriptionLines() {
  static const QStringList lines = {
      QStringLiteral("An exercise to draw doors subdivided with  one or more "),
      QStringLiteral("vertical frames separated and divided by mullions of a "),
      QStringLiteral("given size.")};
  return lines;
}

const QStringList& InitialSummary() {
  static const QStringList lines = {
      QStringLiteral("Door dimensions: 1018 W x 2100 H with 2 sections"),
      QStringLiteral("Mullion width is 35"),
      QStringLiteral("Upper Section openings: 456 W x 1530 H  "),
      QStringLiteral("Lower Section openings: 456 W x 465 H  ")};
  return lines;
}

void Enter(TForm1& form, const TDoorEntry& entry) {
  form.MullionWEdt->setText(entry.MullionW);
  form.MullionHOBEdt->setText(entry.MullionHOB);
  form.DoorWEdt->setText(entry.DoorW);
  form.DoorHEdt->setText(entry.DoorH);
  form.NbrFramesGrp->SetItemIndex(entry.Item);
}

void Press(TForm1& form, const TDoorEntry& entry) {
  Enter(form, entry);
  form.DrawBtn->click();
}

TDoorEntry Entered(const TForm1& form) {
  return {form.MullionWEdt->text(), form.MullionHOBEdt->text(), form.DoorWEdt->text(),
          form.DoorHEdt->text(), form.NbrFramesGrp->ItemIndex()};
}

door::TDoorSpec SpecOf(const TDoorEntry& entry) {
  return {entry.DoorH.toInt(), entry.DoorW.toInt(), entry.Item + 1, entry.MullionHOB.toInt(),
          entry.MullionW.toInt()};
}

TDoorEntry EntryOf(const door::TDoorSpec& spec) {
  return {QString::number(spec.MullionW), QString::number(spec.MullionHOB),
          QString::number(spec.DoorW), QString::number(spec.DoorH), spec.Frames - 1};
}

QStringList MemoLines(const TForm1& form) { return form.Memo1->toPlainText().split(u'\n'); }

QString NameOf(const QWidget* widget) {
  if (!widget) return QStringLiteral("(none)");
  if (const auto* item = qobject_cast<const QRadioButton*>(widget)) {
    return widget->parentWidget()->objectName() + u'[' + item->text() + u']';
  }
  if (!widget->objectName().isEmpty()) return widget->objectName();
  return QString::fromLatin1(widget->metaObject()->className());
}

QImage ShownPicture(TForm1& form) { return ShownPixels(form, *form.Image1); }

void InContextMenu(TForm1& form, const std::function<void(QMenu&)>& use) {
  QTimer::singleShot(0, [use] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) use(*menu);
  });
  const QPoint inside(10, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, form.Image1->mapToGlobal(inside));
  QApplication::sendEvent(form.Image1, &event);
}

}  // namespace doortest
