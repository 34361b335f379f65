#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "Job.h"

// The job's doors as the Job window's table shows them, a row a door:
// reference and quantity (both edited in place), the five values, and the
// sizes of each door's openings. Every change goes through the core's job
// operations and is announced by Edited.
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

  const door::TJob& Job() const { return Job_; }
  void SetJob(door::TJob job);
  // Announced as an edit when they differ from the job's.
  void SetDetails(const door::TDrawingDetails& details);

  // The job operations, row for row; false when refused.
  int AddDoor(const door::TDoorSpec& spec);
  bool RemoveDoor(int row);
  bool MoveDoorUp(int row);
  bool MoveDoorDown(int row);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A quantity is read as a field is and taken when it is a positive
  // whole number; anything else is refused and the old one stays.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  void Edited();

 private:
  // A door with pieces that cannot be cut: its reference marked "*" as
  // shown, and a tooltip naming the pieces; nothing for any other.
  std::optional<QVariant> ImpossibleMark(int row, int role) const;

  door::TJob Job_;
};
