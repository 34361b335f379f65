#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <optional>

#include "Job.h"

class QUndoStack;

// The job's doors as the Job window's table shows them, a row a door:
// reference, quantity and the five values (all edited in place), and the
// sizes of each door's openings as its construction builds them. Every
// change is a step on the undo stack, made through the core's job
// operations and checks, and announced by Edited; what an edit in place
// refused or read otherwise than typed is told by Told, for the status
// line.
class TJobTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn {
    Reference,
    Quantity,
    Height,
    Width,
    Sections,
    MullionHeight,
    MullionWidth,
    UpperOpenings,
    LowerOpenings,
    ColumnCount
  };

  explicit TJobTableModel(QObject* parent);

  // Every change to the job, to undo and redo; clean where it was last
  // saved or opened.
  QUndoStack* const UndoStack;

  const door::TJob& Job() const { return Job_; }
  // A job opened or new: nothing to undo.
  void SetJob(door::TJob job);
  // A step when they differ from the job's.
  void SetDetails(const door::TDrawingDetails& details);

  // The job operations, row for row, each a step; false when refused.
  int AddDoor(const door::TDoorSpec& spec);
  bool RemoveDoor(int row);
  bool MoveDoorUp(int row);
  bool MoveDoorDown(int row);
  bool SetConstruction(int row, const door::TConstruction& construction);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A quantity is read as a field is and taken when it is a positive whole
  // number; the five values are read and checked as the main window's
  // fields are (door::ReadDoorSpec), the sections 1 to 4. Anything else is
  // refused, told why, and the old value stays.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  void Edited();
  // A row a step has just changed, done, undone or redone.
  void RowChanged(int row);
  void Told(const QString& text);

 private:
  // A step's two halves, each the inverse of the other.
  void InsertAt(int row, const door::TJobDoor& door);
  void EraseAt(int row);
  void SwapDown(int row);  // the row and the one below it
  void ReplaceAt(int row, const door::TJobDoor& door);
  void ReplaceDetails(const door::TDrawingDetails& details);
  // Pushes a step already made; `undo` and `redo` make it again.
  void Done(const QString& text, std::function<void()> undo, std::function<void()> redo);
  // Pushes the edit of a door already made, from `before`; nothing when
  // the door is as it was.
  void Stepped(int row, const QString& text, const door::TJobDoor& before);
  // A door's new values, read from the text typed into its column.
  bool EditSpec(int row, int column, const QString& typed);
  bool EditQuantity(int row, const QString& typed);
  void Changed(int row);
  // A door with pieces that cannot be cut: its reference marked "*" as
  // shown, and a tooltip naming the pieces; nothing for any other.
  std::optional<QVariant> ImpossibleMark(int row, int role) const;

  door::TJob Job_;
};
