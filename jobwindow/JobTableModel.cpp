/*
 * Shows the job's doors as a table, a row a door, and makes edits to them undoable. An edit is
 * read and checked, made in Job_ at once, and then put on the undo stack as two functions that
 * bring back the old or the new state. Those hold row numbers and copies of doors, so they are
 * right only when run in the stack's order: a change of rows that skipped the stack would send
 * them to the wrong doors. Views follow through Qt's model signals, other listeners through
 * Edited, RowChanged and Told.
 */
#include "JobTableModel.h"

#include <QByteArray>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Construction.h"
#include "CoreText.h"
#include "FieldConversion.h"
#include "ImpossiblePieces.h"
#include "ReadDoorSpec.h"

namespace {

// A step that is made before it is pushed: the stack's first redo, on the
// push, does nothing.
class TJobStep final : public QUndoCommand {
 public:
  TJobStep(const QString& text, std::function<void()> undo, std::function<void()> redo)
      : QUndoCommand(text), Undo_(std::move(undo)), Redo_(std::move(redo)) {}
  void undo() override { Undo_(); }
  void redo() override {
    // Made_ is true only until the first call, so the redo made by the push is skipped and each
    // redo after an undo runs.
    if (std::exchange(Made_, false)) return;
    Redo_();
  }

 private:
  std::function<void()> Undo_, Redo_;
  bool Made_ = true;
};

// "456 W x 465 H"; openings that share the remainder differ by a unit,
// and each width is shown once, left to right ("457/456 W x 465 H").
QString Openings(const std::vector<std::int64_t>& widths, std::int64_t height) {
  QStringList shown;
  for (const std::int64_t width : widths) {
    const QString text = QString::number(width);
    // Looks through all the widths shown so far, not only the last one: 457, 456, 457 gives
    // "457/456".
    if (!shown.contains(text)) shown.append(text);
  }
  return QStringLiteral("%1 W x %2 H").arg(shown.join(u'/')).arg(height);
}

QString Quoted(const QString& text) { return u'\u201C' + text + u'\u201D'; }

}  // namespace

TJobTableModel::TJobTableModel(QObject* parent)
    : QAbstractTableModel(parent), UndoStack(new QUndoStack(this)) {}

void TJobTableModel::SetJob(door::TJob job) {
  beginResetModel();
  Job_ = std::move(job);
  endResetModel();
  // Steps made on the former job hold its row numbers and doors, so none may outlive it.
  UndoStack->clear();
}

void TJobTableModel::Done(const QString& text, std::function<void()> undo,
                          std::function<void()> redo) {
  // The stack takes ownership, drops any undone steps and calls redo at once, so the change itself
  // must already have been made.
  UndoStack->push(new TJobStep(text, std::move(undo), std::move(redo)));
}

// A row of -1 stands for a change to the job as a whole, which has no row to report.
void TJobTableModel::Changed(int row) {
  if (row >= 0) emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
  emit Edited();
  if (row >= 0) emit RowChanged(row);
}

void TJobTableModel::InsertAt(int row, const door::TJobDoor& door) {
  beginInsertRows({}, row, row);
  // Puts the saved door back as it was, reference and quantity included, instead of making a new
  // one through door::AddDoor.
  Job_.Doors.insert(Job_.Doors.begin() + row, door);
  endInsertRows();
  emit Edited();
  emit RowChanged(row);
}

void TJobTableModel::EraseAt(int row) {
  beginRemoveRows({}, row, row);
  door::RemoveDoor(Job_, static_cast<std::size_t>(row));
  endRemoveRows();
  emit Edited();
  // Reports the row that took the erased one's place, or else the new last one: of 3 doors,
  // erasing row 2 reports 1, and erasing the only door of a job reports -1.
  emit RowChanged(std::min(row, rowCount() - 1));
}

void TJobTableModel::SwapDown(int row) {
  // Qt moves the lower row to before the upper one.
  beginMoveRows({}, row + 1, row + 1, {}, row);
  // Swapping the same pair again restores the order, so this one method serves both the undo and
  // the redo of a move.
  door::MoveDoorDown(Job_, static_cast<std::size_t>(row));
  endMoveRows();
  emit Edited();
}

void TJobTableModel::ReplaceAt(int row, const door::TJobDoor& door) {
  Job_.Doors[static_cast<std::size_t>(row)] = door;
  Changed(row);
}

void TJobTableModel::Stepped(int row, const QString& text, const door::TJobDoor& before) {
  const door::TJobDoor after = Job_.Doors[static_cast<std::size_t>(row)];
  // Called when the edit is already in Job_: one that ends up equal to the door before it signals
  // nothing and leaves no empty step on the stack.
  if (after == before) return;
  Changed(row);
  Done(
      text, [this, row, before] { ReplaceAt(row, before); },
      [this, row, after] { ReplaceAt(row, after); });
}

void TJobTableModel::ReplaceDetails(const door::TDrawingDetails& details) {
  Job_.Details = details;
  Changed(-1);
}

void TJobTableModel::SetDetails(const door::TDrawingDetails& details) {
  // Equal details return before anything is emitted, so no step is pushed whose undo would change
  // nothing.
  if (details == Job_.Details) return;
  const door::TDrawingDetails before = Job_.Details;
  ReplaceDetails(details);
  Done(
      QStringLiteral("Job Details"), [this, before] { ReplaceDetails(before); },
      [this, details] { ReplaceDetails(details); });
}

int TJobTableModel::AddDoor(const door::TDoorSpec& spec) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  door::AddDoor(Job_, spec);
  endInsertRows();
  // Copied after door::AddDoor has filled it in, so that a redo brings back this very door and not
  // one made anew from the spec.
  const door::TJobDoor made = Job_.Doors.back();
  emit Edited();
  Done(
      QStringLiteral("Add Door"), [this, row] { EraseAt(row); },
      [this, row, made] { InsertAt(row, made); });
  return row;
}

bool TJobTableModel::RemoveDoor(int row) {
  if (row < 0 || row >= rowCount()) return false;
  const door::TJobDoor removed = Job_.Doors[static_cast<std::size_t>(row)];
  EraseAt(row);
  Done(
      QStringLiteral("Remove Door"), [this, row, removed] { InsertAt(row, removed); },
      [this, row] { EraseAt(row); });
  return true;
}

bool TJobTableModel::MoveDoorUp(int row) {
  if (row < 1 || row >= rowCount()) return false;
  // `upper` is the upper row of the pair to swap, `at` the row where the moved door ends up.
  // Moving row 2 up swaps 1 and 2 and reports 1; its undo swaps them again and reports 2. The
  // lambda is copied into both functions of the step, so it must hold no local by reference.
  const auto moved = [this](int upper, int at) {
    SwapDown(upper);
    emit RowChanged(at);
  };
  moved(row - 1, row - 1);
  Done(
      QStringLiteral("Move Up"), [moved, row] { moved(row - 1, row); },
      [moved, row] { moved(row - 1, row - 1); });
  return true;
}

bool TJobTableModel::MoveDoorDown(int row) {
  if (row < 0 || row + 1 >= rowCount()) return false;
  const auto moved = [this](int upper, int at) {
    SwapDown(upper);
    emit RowChanged(at);
  };
  // Moving row 2 down swaps 2 and 3 and reports 3; the undo swaps the same pair and reports 2.
  moved(row, row + 1);
  Done(
      QStringLiteral("Move Down"), [moved, row] { moved(row, row); },
      [moved, row] { moved(row, row + 1); });
  return true;
}

// True means that the row exists, not that something changed: Stepped drops a construction equal
// to the old one.
bool TJobTableModel::SetConstruction(int row, const door::TConstruction& construction) {
  if (row < 0 || row >= rowCount()) return false;
  const door::TJobDoor before = Job_.Doors[static_cast<std::size_t>(row)];
  Job_.Doors[static_cast<std::size_t>(row)].Construction = construction;
  Stepped(row, QStringLiteral("Construction"), before);
  return true;
}

int TJobTableModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: rows belong to the invalid root index, and a cell has no children.
  return parent.isValid() ? 0 : static_cast<int>(Job_.Doors.size());
}

int TJobTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TJobTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (index.column() == Reference) {
    // The mark answers only for display and tooltip, so the editor opens on the bare reference;
    // otherwise the " *" would be taken in as part of it.
    if (const auto marked = ImpossibleMark(index.row(), role)) return *marked;
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const door::TJobDoor& door = Job_.Doors[static_cast<std::size_t>(index.row())];
  const door::TDoorSpec& spec = door.Spec;
  // A number to edit is a text, so that the editor is a plain field with
  // no range of its own: the model decides what it takes.
  const auto number = [role](std::int32_t value) -> QVariant {
    if (role == Qt::EditRole) return QString::number(value);
    return value;
  };
  switch (index.column()) {
    case Reference:
      return QtText(door.Reference);
    case Quantity:
      return QString::number(door.Quantity);
    case Height:
      return number(spec.DoorH);
    case Width:
      return number(spec.DoorW);
    case Sections:
      return number(spec.Frames);
    case MullionHeight:
      return number(spec.MullionHOB);
    case MullionWidth:
      return number(spec.MullionW);
    case UpperOpenings:
    case LowerOpenings: {
      // Worked out from the spec and the construction at each request and stored nowhere, so the
      // openings cannot lag behind an edit.
      const door::TBuiltDoor built = door::BuildDoor(spec, door.Construction);
      return Openings(built.OpeningW,
                      index.column() == UpperOpenings ? built.UpperH : built.LowerH);
    }
    default:
      return {};
  }
}

std::optional<QVariant> TJobTableModel::ImpossibleMark(int row, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return std::nullopt;
  const door::TJobDoor& door = Job_.Doors[static_cast<std::size_t>(row)];
  const QStringList pieces = ImpossiblePieceTexts(Job_, door);
  // An empty result sends data() on to its ordinary answer for the cell.
  if (pieces.isEmpty()) return std::nullopt;
  if (role == Qt::DisplayRole) return QtText(door.Reference) + QStringLiteral(" *");
  return QStringLiteral("Pieces that cannot be cut:\n") + pieces.join(u'\n');
}

QVariant TJobTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  // Picked by column number, so their order must be that of the columns. EditSpec also uses a
  // title in its messages and as the name of the undo step.
  static const QString kTitles[ColumnCount] = {
      QStringLiteral("Reference"),     QStringLiteral("Quantity"),
      QStringLiteral("Height"),        QStringLiteral("Width"),
      QStringLiteral("Sections"),      QStringLiteral("Mullion height above base"),
      QStringLiteral("Mullion width"), QStringLiteral("Upper openings"),
      QStringLiteral("Lower openings")};
  return section >= 0 && section < ColumnCount ? kTitles[section] : QVariant();
}

Qt::ItemFlags TJobTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Relies on the computed columns coming last; setData uses the same bound to refuse them.
  if (index.column() < UpperOpenings) flags |= Qt::ItemIsEditable;
  return flags;
}

bool TJobTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
  const int row = index.row();
  const QString typed = value.toString();
  if (index.column() == Quantity) return EditQuantity(row, typed);
  if (index.column() >= UpperOpenings) return false;
  // Quantity and the computed columns are dealt with by now, so what is not the reference is one
  // of the spec's five numbers.
  if (index.column() != Reference) return EditSpec(row, index.column(), typed);
  const door::TJobDoor before = Job_.Doors[static_cast<std::size_t>(row)];
  std::string reference = CoreText(typed);
  // Leaving the editor as it opened changes nothing, and marks nothing.
  if (before.Reference == reference) return true;
  if (!door::SetDoorReference(Job_, static_cast<std::size_t>(row), std::move(reference)))
    return false;
  Stepped(row, QStringLiteral("Reference"), before);
  return true;
}

bool TJobTableModel::EditQuantity(int row, const QString& typed) {
  const door::TJobDoor before = Job_.Doors[static_cast<std::size_t>(row)];
  const QByteArray text = typed.toUtf8();
  const std::optional<std::int32_t> quantity = door::TryFieldTextToInt(CoreView(text));
  // SetDoorQuantity both checks and changes, and is reached only when the text gave a number. Once
  // it returns true, Job_ holds the new quantity and `before` is the copy the undo needs.
  if (!quantity || !door::SetDoorQuantity(Job_, static_cast<std::size_t>(row), *quantity)) {
    emit Told(QStringLiteral("Quantity %1 not taken: a quantity is a whole number from 1 to "
                             "2147483647.")
                  .arg(Quoted(typed)));
    return false;
  }
  // A typed "5" passes silently; any other spelling that was read as 5 is told to the user, since
  // the cell will then show 5.
  if (QString::number(*quantity) != typed) {
    emit Told(QStringLiteral("%1 read as %2.").arg(Quoted(typed)).arg(*quantity));
  }
  Stepped(row, QStringLiteral("Quantity"), before);
  return true;
}

bool TJobTableModel::EditSpec(int row, int column, const QString& typed) {
  const door::TJobDoor before = Job_.Doors[static_cast<std::size_t>(row)];
  const door::TDoorSpec& old = before.Spec;
  // The door's other values as the fields would hold them, and the one
  // edited as typed: so it is read and checked as a press reads the
  // fields, with the same messages.
  std::array<QByteArray, 4> texts = {QByteArray::number(old.MullionW),
                                     QByteArray::number(old.MullionHOB),
                                     QByteArray::number(old.DoorW), QByteArray::number(old.DoorH)};
  int frames = old.Frames;
  const QString title = headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  // One arg() call with all three texts fills the places at once, so a "%3" within the typed text
  // stays as typed. It returns false so that a caller can tell the reason and refuse in one
  // statement.
  const auto refuse = [&](const QString& why) {
    emit Told(QStringLiteral("%1 %2 not taken: %3.").arg(title, Quoted(typed), why));
    return false;
  };
  const QByteArray text = typed.toUtf8();
  // The indexes follow the order in which the texts go to ReadDoorSpec below: mullion width,
  // mullion height, door width, door height.
  switch (column) {
    case MullionWidth:
      texts[0] = text;
      break;
    case MullionHeight:
      texts[1] = text;
      break;
    case Width:
      texts[2] = text;
      break;
    case Height:
      texts[3] = text;
      break;
    default: {
      // The main window chooses the sections from four items; typed, they
      // are read as a field is.
      const std::optional<std::int32_t> sections = door::TryFieldTextToInt(CoreView(text));
      // The range is checked before the number is used, because the choice is passed on counted
      // from 0: 4 sections go to ReadDoorSpec as 3.
      if (!sections || *sections < 1 || *sections > 4)
        return refuse(QStringLiteral("the sections are 1, 2, 3 or 4"));
      frames = *sections;
    }
  }
  QStringList messages;
  const door::TReadDoorSpecResult read = door::ReadDoorSpec(
      {CoreView(texts[0]), CoreView(texts[1]), CoreView(texts[2]), CoreView(texts[3])}, frames - 1,
      [&](std::string_view message) { messages.append(QtText(message)); });
  // Job_ is still untouched at this point, so a refusal has nothing to put back.
  if (!read.Ok) return refuse(messages.join(QStringLiteral("; ")));
  const std::int32_t taken = column == Height          ? read.Spec.DoorH
                             : column == Width         ? read.Spec.DoorW
                             : column == Sections      ? read.Spec.Frames
                             : column == MullionHeight ? read.Spec.MullionHOB
                                                       : read.Spec.MullionW;
  if (QString::number(taken) != typed) {
    emit Told(QStringLiteral("%1 read as %2.").arg(Quoted(typed)).arg(taken));
  }
  Job_.Doors[static_cast<std::size_t>(row)].Spec = read.Spec;
  // The step bears the column's title, such as "Width"; typing the old value in again pushes none.
  Stepped(row, title, before);
  return true;
}
