#pragma once

#include <QDialog>

#include "DrawingDetails.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// "Drawing Details": what the title block and the cut list say beyond the
// door: job, customer, door reference, drawn by, date (empty for today),
// unit, the two allowances, paper and notes. The fields are named after
// the details (JobEdt, UnitBox, JointAllowanceBox, ...). For a job it is
// "Job Details" and has no door reference, as each of its sheets names its
// own door; Details() then keeps the reference it was given.
class TDrawingDetailsDialog final : public QDialog {
 public:
  enum class TOf { Door, Job };

  TDrawingDetailsDialog(QWidget* parent, const door::TDrawingDetails& details, TOf of = TOf::Door);

  door::TDrawingDetails Details() const;

 private:
  QLineEdit* const JobEdt;
  QLineEdit* const CustomerEdt;
  QLineEdit* const DoorEdt;
  QLineEdit* const DrawnByEdt;
  QLineEdit* const DateEdt;
  QComboBox* const UnitBox;
  QSpinBox* const JointAllowanceBox;
  QSpinBox* const PanelAllowanceBox;
  QComboBox* const PaperBox;
  QLineEdit* const NotesEdt;
};
