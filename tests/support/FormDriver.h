#pragma once

// Driving the window as its tests do: what goes into it (a door entry), and
// what it shows (the memo's lines, a control's name, the picture area).

#include <QImage>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>

#include "DoorSpec.h"

class QMenu;
class QWidget;
class TForm1;

namespace doortest {

// What a user enters for one door: the four fields' texts and the section
// count's chosen item, 0 to 3.
struct TDoorEntry {
  QString MullionW;
  QString MullionHOB;
  QString DoorW;
  QString DoorH;
  int Item = 1;
};

// The window's own start values: kInitialDoor (SampleDoors.h) as entered.
const TDoorEntry& InitialEntry();
// The memo's text at start: the program's description.
const QStringList& DescriptionLines();
// The summary the initial door gives, line by line.
const QStringList& InitialSummary();

// Puts the entry into the window's fields and section count, as typed over
// and clicked; draws nothing.
void Enter(TForm1& form, const TDoorEntry& entry);
// Enters, then presses "Draw it".
void Press(TForm1& form, const TDoorEntry& entry);
// What the window's fields and section count now hold.
TDoorEntry Entered(const TForm1& form);
// The door an entry of plain numbers describes, for the core's side.
door::TDoorSpec SpecOf(const TDoorEntry& entry);
// A door as a user enters it: its numbers typed, its sections chosen.
TDoorEntry EntryOf(const door::TDoorSpec& spec);

QStringList MemoLines(const TForm1& form);

// A control as its tests name it: its object name, an item of a radio group
// as the group's name with the item's caption ("NbrFramesGrp[2]"), "(none)"
// for no control.
QString NameOf(const QWidget* widget);

// The picture area as the window has put it on the screen.
QImage ShownPicture(TForm1& form);

// Opens the picture area's context menu, as a right click does, and hands
// it to `use`, which must close it.
void InContextMenu(TForm1& form, const std::function<void(QMenu&)>& use);

}  // namespace doortest

Q_DECLARE_METATYPE(doortest::TDoorEntry)
