/*
 * Takes the user from the menu action to a written CSV. The action hands the window's job to
 * ExportStockList, which runs the dialog until its lengths are accepted or it is cancelled, then
 * asks for a file name and passes a changed copy of the job to WriteStockList. Lengths leave the
 * dialog as whole steps of the job's format, not as typed text. The action's enabled state comes
 * from the rows of the window's model, while its handler looks at the job itself.
 */
#include "StockListAction.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

#include "Bounds.h"
#include "CoreText.h"
#include "ExportFileTypes.h"
#include "JobTableModel.h"
#include "JobWindow.h"
#include "Length.h"
#include "ModalMessage.h"
#include "SheetExport.h"

namespace {

// A length as the job's sizes are typed, within `low` and the largest
// allowance; nothing when refused.
std::optional<std::int64_t> JobLength(const QString& text, door::TLengthFormat format,
                                      std::int64_t low) {
  const door::TLengthRead read = door::ReadLength(CoreText(text), format);
  // What was read is in steps and the bounds are in units, so the bounds are scaled: with 16 steps
  // to the unit, a `low` of 1 refuses anything under 16 steps. The test for no value comes first,
  // as the others dereference it.
  if (!read.Steps || *read.Steps < low * format.StepsPerUnit ||
      *read.Steps > door::kMaxAllowance * format.StepsPerUnit) {
    return std::nullopt;
  }
  return *read.Steps;
}

}  // namespace

TStockListDialog::TStockListDialog(QWidget* parent, const door::TJob& job)
    : QDialog(parent),
      StockLength(new QLineEdit(this)),
      Kerf(new QLineEdit(QStringLiteral("0"), this)),
      Waste(new QSpinBox(this)),
      Format_(door::LengthFormatOf(job.Details)) {
  setObjectName(QStringLiteral("StockListDialog"));
  setWindowTitle(QStringLiteral("Export Stock List"));
  StockLength->setObjectName(QStringLiteral("StockLength"));
  StockLength->setPlaceholderText(QStringLiteral("none: no cutting plan"));
  Kerf->setObjectName(QStringLiteral("Kerf"));
  Waste->setObjectName(QStringLiteral("Waste"));
  Waste->setRange(0, 100);
  Waste->setSuffix(QStringLiteral(" %"));
  // Set after the range, because a spin box clamps to the range in force: its default maximum is
  // 99, so 100 would become 99.
  Waste->setValue(job.WastePercent);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("&Stock length:"), StockLength);
  form->addRow(QStringLiteral("Saw &kerf:"), Kerf);
  form->addRow(QStringLiteral("&Waste:"), Waste);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<TStockListDialog::TChoice> TStockListDialog::Choice(QString& refusal) const {
  TChoice choice{.Plan = std::nullopt, .WastePercent = Waste->value()};
  // The stock length alone decides whether there is a plan; when it is blank the kerf is not read,
  // so nothing typed there is refused.
  if (StockLength->text().trimmed().isEmpty()) return choice;
  const auto stock = JobLength(StockLength->text(), Format_, 1);
  const auto kerf = JobLength(Kerf->text(), Format_, 0);
  const QString range = QStringLiteral(" from %1 to %2, in the job's sizes.");
  if (!stock) {
    refusal =
        QStringLiteral("The stock length must be a length") + range.arg(1).arg(door::kMaxAllowance);
    return std::nullopt;
  }
  if (!kerf) {
    refusal =
        QStringLiteral("The saw kerf must be a length") + range.arg(0).arg(door::kMaxAllowance);
    return std::nullopt;
  }
  choice.Plan = door::TStockRequest{*stock, *kerf};
  return choice;
}

void ExportStockList(QWidget* parent, const door::TJob& job, const QString& suggestedName) {
  TStockListDialog dialog(parent, job);
  std::optional<TStockListDialog::TChoice> choice;
  // The same dialog is shown again after a refusal, so what was typed is still there to correct.
  while (!choice) {
    if (dialog.exec() != QDialog::Accepted) return;
    QString refusal;
    choice = dialog.Choice(refusal);
    if (!choice) ShowModalMessage(parent, refusal);
  }
  const QString fileName =
      QFileDialog::getSaveFileName(parent, QStringLiteral("Export Stock List"), suggestedName,
                                   ExportFileType(door::TExportFormat::Csv));
  if (fileName.isEmpty()) return;
  // A copy, so that the waste chosen here reaches the list without changing the caller's job.
  door::TJob planned = job;
  planned.WastePercent = choice->WastePercent;
  if (const auto failure = WriteStockList(fileName, planned, choice->Plan)) {
    ShowModalMessage(parent, QStringLiteral("Could not save \u201C%1\u201D: %2.")
                                 .arg(QDir::toNativeSeparators(fileName), *failure));
  }
}

QAction* AddStockListAction(TJobWindow& window, QMenu& menu) {
  auto* action = new QAction(QStringLiteral("Export S&tock List\u2026"), &window);
  action->setObjectName(QStringLiteral("ExportStockListAction"));
  menu.addAction(action);
  QObject::connect(action, &QAction::triggered, &window, [&window] {
    if (window.Job().Doors.empty()) return;
    // "kitchen.v2.job" suggests "kitchen.v2-stock.csv", since only the last extension is taken
    // off; a job without a file suggests "job-stock.csv".
    const QString stem = window.FileName().isEmpty()
                             ? QStringLiteral("job")
                             : QFileInfo(window.FileName()).completeBaseName();
    ExportStockList(&window, window.Job(), stem + QStringLiteral("-stock.csv"));
  });
  const auto follow = [&window, action] { action->setEnabled(window.Model->rowCount() > 0); };
  // These two signals have the same type and can share a loop; modelReset takes other arguments
  // and is connected by itself.
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    QObject::connect(window.Model, signal, action, follow);
  }
  QObject::connect(window.Model, &QAbstractItemModel::modelReset, action, follow);
  // The signals tell only of later changes, so the state for the rows already there is set here.
  follow();
  return action;
}
