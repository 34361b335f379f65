#pragma once

#include <QDialog>

#include "DrawingDetails.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class TConstructionPage;

// "Drawing Details": what the title block and the cut list say beyond the
// door: job, customer, door reference, drawn by, date (empty for today),
// unit, paper and notes on its first page; on its Construction page how
// the door is made (TConstructionPage) and the joint (tenon), panel and
// glass allowances. The fields are named after the details (JobEdt,
// UnitBox, JointAllowanceBox, ...). For a job it is "Job Details" and has
// no door reference, as each of its sheets names its own door; Details()
// then keeps the reference it was given, and the construction is the
// job's standard, which doors added to it take. OK takes nothing until
// every construction field reads.
class TDrawingDetailsDialog final : public QDialog {
 public:
  enum class TOf { Door, Job };

  TDrawingDetailsDialog(QWidget* parent, const door::TDrawingDetails& details, TOf of = TOf::Door);

  door::TDrawingDetails Details() const;
  // Opens on the Construction page.
  void ShowConstruction();
  void accept() override;

 private:
  door::TDrawingDetails Start_;
  QTabWidget* const Pages;
  TConstructionPage* const ConstructionPage;
  QLineEdit* const JobEdt;
  QLineEdit* const CustomerEdt;
  QLineEdit* const DoorEdt;
  QLineEdit* const DrawnByEdt;
  QLineEdit* const DateEdt;
  QComboBox* const UnitBox;
  QSpinBox* const JointAllowanceBox;
  QSpinBox* const PanelAllowanceBox;
  QSpinBox* const GlassAllowanceBox;
  QComboBox* const PaperBox;
  QLineEdit* const NotesEdt;
};
