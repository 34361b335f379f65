#include "JobTableModel.h"

#include <QByteArray>
#include <string>
#include <string_view>
#include <utility>

#include "CoreText.h"
#include "FieldConversion.h"
#include "ImpossiblePieces.h"

namespace {

QString Opening(std::int64_t width, std::int64_t height) {
  return QStringLiteral("%1 W x %2 H").arg(width).arg(height);
}

}  // namespace

TJobTableModel::TJobTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TJobTableModel::SetJob(door::TJob job) {
  beginResetModel();
  Job_ = std::move(job);
  endResetModel();
}

void TJobTableModel::SetDetails(const door::TDrawingDetails& details) {
  if (details == Job_.Details) return;
  Job_.Details = details;
  emit Edited();
}

int TJobTableModel::AddDoor(const door::TDoorSpec& spec) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  door::AddDoor(Job_, spec);
  endInsertRows();
  emit Edited();
  return row;
}

bool TJobTableModel::RemoveDoor(int row) {
  if (row < 0 || row >= rowCount()) return false;
  beginRemoveRows({}, row, row);
  door::RemoveDoor(Job_, static_cast<std::size_t>(row));
  endRemoveRows();
  emit Edited();
  return true;
}

bool TJobTableModel::MoveDoorUp(int row) {
  if (row < 1 || row >= rowCount()) return false;
  beginMoveRows({}, row, row, {}, row - 1);
  door::MoveDoorUp(Job_, static_cast<std::size_t>(row));
  endMoveRows();
  emit Edited();
  return true;
}

bool TJobTableModel::MoveDoorDown(int row) {
  if (row < 0 || row + 1 >= rowCount()) return false;
  // Qt names the row the moved one goes before: two down.
  beginMoveRows({}, row, row, {}, row + 2);
  door::MoveDoorDown(Job_, static_cast<std::size_t>(row));
  endMoveRows();
  emit Edited();
  return true;
}

int TJobTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Job_.Doors.size());
}

int TJobTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TJobTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (index.column() == Reference) {
    if (const auto marked = ImpossibleMark(index.row(), role)) return *marked;
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const door::TJobDoor& door = Job_.Doors[static_cast<std::size_t>(index.row())];
  const door::TDoorSpec& spec = door.Spec;
  switch (index.column()) {
    case Reference:
      return QtText(door.Reference);
    // A text to edit, so that the editor is a plain field with no range
    // of its own: the model decides what it takes.
    case Quantity:
      return QString::number(door.Quantity);
    case Height:
      return spec.DoorH;
    case Width:
      return spec.DoorW;
    case Sections:
      return spec.Frames;
    case MullionHeight:
      return spec.MullionHOB;
    case MullionWidth:
      return spec.MullionW;
    case UpperOpenings:
      return Opening(door::SectionW(spec), door::UpperH(spec));
    case LowerOpenings:
      return Opening(door::SectionW(spec), door::LowerH(spec));
    default:
      return {};
  }
}

std::optional<QVariant> TJobTableModel::ImpossibleMark(int row, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return std::nullopt;
  const door::TJobDoor& door = Job_.Doors[static_cast<std::size_t>(row)];
  const QStringList pieces = ImpossiblePieceTexts(Job_, door);
  if (pieces.isEmpty()) return std::nullopt;
  if (role == Qt::DisplayRole) return QtText(door.Reference) + QStringLiteral(" *");
  return QStringLiteral("Pieces that cannot be cut:\n") + pieces.join(u'\n');
}

QVariant TJobTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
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
  if (index.column() == Reference || index.column() == Quantity) flags |= Qt::ItemIsEditable;
  return flags;
}

bool TJobTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid()) return false;
  const auto row = static_cast<std::size_t>(index.row());
  bool changed = false;
  if (index.column() == Reference) {
    std::string reference = CoreText(value.toString());
    // Leaving the editor as it opened changes nothing, and marks nothing.
    if (row < Job_.Doors.size() && Job_.Doors[row].Reference == reference) return true;
    changed = door::SetDoorReference(Job_, row, std::move(reference));
  } else if (index.column() == Quantity) {
    const QByteArray text = value.toString().toUtf8();
    const auto quantity = door::TryFieldTextToInt(CoreView(text));
    changed = quantity && door::SetDoorQuantity(Job_, row, *quantity);
  }
  if (!changed) return false;
  emit dataChanged(index, index);
  emit Edited();
  return true;
}
