#pragma once

#include <QDialog>
#include <optional>

#include "Job.h"
#include "StockList.h"

class QAction;
class QLineEdit;
class QMenu;
class QSpinBox;
class TJobWindow;

// Export Stock List…: the job's stock list for the timber yard
// (door::StockListCsv), with a cutting plan when a stock length is given.
// Kept apart from the window's own actions: it adds itself to a menu and
// follows the job's table to be enabled only when the job has doors.
QAction* AddStockListAction(TJobWindow& window, QMenu& menu);

// What the stock list is made with: the stock length and kerf, typed in
// the job's unit and step (an empty stock length asks for no plan), and
// the waste in percent, which starts at the job's.
class TStockListDialog final : public QDialog {
  Q_OBJECT

 public:
  TStockListDialog(QWidget* parent, const door::TJob& job);

  QLineEdit* const StockLength;
  QLineEdit* const Kerf;
  QSpinBox* const Waste;

  // The plan asked for (none for an empty stock length) and the waste;
  // nothing, with `refusal` set, when a length is not one of the job's.
  struct TChoice {
    std::optional<door::TStockRequest> Plan;
    std::int32_t WastePercent = 0;
  };
  std::optional<TChoice> Choice(QString& refusal) const;

 private:
  door::TLengthFormat Format_;
};

// Asks for the plan, then the file, and writes the list; a failure is one
// message naming the file.
void ExportStockList(QWidget* parent, const door::TJob& job, const QString& suggestedName);
