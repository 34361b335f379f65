/*
 * Shows one job's doors in a table and ties that table to a job file, the undo stack, the main
 * window, and export and print. User actions go to the table model, whose signals come back to
 * select the changed row, refresh the enabled actions and set the modified mark. The file name,
 * the hash of the file's content and the watcher describe the same file and are renewed together
 * after a load, a save or a new job. Work that would drop the job shown first asks about unsaved
 * changes, and goes on only when the answer, and the save it may start, allow it. Reading and
 * writing report failure before the window's own state is touched, so a failed attempt leaves the
 * job, its name and its mark as they were.
 */
#include "JobWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>
#include <climits>
#include <utility>
#include <variant>

#include "ConstructionDialog.h"
#include "CoreText.h"
#include "DrawingDetailsDialog.h"
#include "ExportFileTypes.h"
#include "ImpossiblePieces.h"
#include "JobFile.h"
#include "JobTableModel.h"
#include "LocalePaper.h"
#include "ModalMessage.h"
#include "RecentJobs.h"
#include "SaveThrough.h"
#include "SheetExport.h"
#include "StockListAction.h"

namespace {

const QString kJobFilter = QStringLiteral("Door Sketch job (*.doorjob)");
// Without a dot, as the file dialog's default suffix is given; it has to match the pattern in the
// filter above, or saved files would not be listed when opening.
const QString kJobSuffix = QStringLiteral("doorjob");

// Between the parts of a title, as the system puts it before the
// program's name: " - " on Windows, an em dash elsewhere.
#ifdef Q_OS_WIN
const QString kTitleSeparator = QStringLiteral(" - ");
#else
const QString kTitleSeparator = QStringLiteral(" \u2014 ");
#endif

// A new job: on the locale's paper, as the window's sheets are.
door::TJob NewJob() {
  door::TJob job;
  job.Details.Paper = LocalePaper();
  return job;
}

// The file's content as a hash; empty when it cannot be read.
QByteArray HashOf(const QString& fileName) {
  // Two failed reads compare equal, so a job with no file yet matches its empty stored hash. A
  // file that is readable but has no bytes still gives a full 32-byte hash, and so differs from
  // one that cannot be read.
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return hash.result();
}

// Shown once the job's pages take longer than a moment; Cancel stops them.
class TJobProgressDialog {
 public:
  // The range of 0 to 1 only stands until the first progress report brings the real total.
  // Automatic reset is off because reaching the maximum would otherwise reset the dialog, and a
  // reset also forgets that Cancel was pressed, which is asked after the work has ended.
  TJobProgressDialog(const QString& label, QWidget* parent)
      : Dialog_(label, QStringLiteral("Cancel"), 0, 1, parent) {
    Dialog_.setWindowModality(Qt::WindowModal);
    Dialog_.setMinimumDuration(500);
    Dialog_.setAutoReset(false);
  }
  // The function returned keeps a pointer to this object, so it must not be called once the object
  // is gone. It answers false after Cancel, which tells the work to stop.
  TJobProgress Progress() {
    return [this](std::int64_t done, std::int64_t total) {
      // The maximum goes first, since a value outside the current range is ignored. Both counts
      // are capped before the cast because the dialog takes an int: a total of 3,000,000,000
      // becomes 2,147,483,647.
      Dialog_.setMaximum(static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
      // With a modal dialog, setting the value also processes pending events; that is how a click
      // on Cancel gets through while the work holds this thread.
      Dialog_.setValue(static_cast<int>(std::min<std::int64_t>(done, INT_MAX)));
      return !Dialog_.wasCanceled();
    };
  }
  bool Cancelled() const { return Dialog_.wasCanceled(); }

 private:
  QProgressDialog Dialog_;
};

// Adding the action to the window itself makes its keys work whether or not a menu or toolbar
// holds it. The action is handed back so that the constructor's initialisers can store it
// directly.
QAction* Keyed(QAction* action, const QList<QKeySequence>& keys, QWidget& window) {
  action->setShortcuts(keys);
  action->setShortcutVisibleInContextMenu(true);
  window.addAction(action);
  return action;
}

// The window owns the action. A standard key converted to a single sequence gives just its first
// binding on the platform; Undo and Redo go through Keyed with the whole list instead. An empty
// sequence means no shortcut.
QAction* MakeAction(const QString& text, const QKeySequence& key, QWidget& window) {
  return Keyed(new QAction(text, &window), {key}, window);
}

// The platform's redo keys, and Ctrl+Y where they are not it, as many
// programs take it on every platform.
QList<QKeySequence> RedoKeys() {
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
  const QKeySequence y(Qt::CTRL | Qt::Key_Y);
  if (!keys.contains(y)) keys.append(y);
  return keys;
}

}  // namespace

// As wide as its columns need at this screen's text, with room for longer
// references, and 400 pixels high at 96 dpi, as much higher as the text
// is: small enough to open beside the main window where the screen has
// room, and showing every column whole at any resolution.
QSize TJobWindow::FirstSize(const QToolBar& tools) const {
  // The headings are about as wide as a door's values; the spare takes
  // the rest.
  int columns = 0;
  for (int column = 0; column < Model->columnCount(); ++column)
    columns += Table->horizontalHeader()->sectionSizeHint(column);
  // Besides the columns this counts the row numbers, the frame on both sides and a vertical scroll
  // bar, so that the bar does not cover the last column when there are many doors.
  const int table = Table->verticalHeader()->sizeHint().width() + columns +
                    2 * Table->frameWidth() +
                    Table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Table) +
                    12 * fontMetrics().averageCharWidth();
  // A screen that reports no resolution counts as 96 dpi. At 144 dpi the factor is 1.5 and the
  // height 600; at 72 dpi it is 0.75, which is raised to 1 below, so the height stays 400.
  const double perInch = logicalDpiY() > 0 ? logicalDpiY() / 96.0 : 1.0;
  const int width = std::max({table, menuBar()->sizeHint().width(), tools.sizeHint().width()});
  return {width, qRound(400 * std::max(1.0, perInch))};
}

// Members are initialised in the order the class declares them, not the order written here. The
// model has to be declared before the undo and redo actions, because they are made from its undo
// stack.
TJobWindow::TJobWindow(TMainWindowLink link, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      Table(new QTableView(this)),
      Model(new TJobTableModel(this)),
      NewAction(MakeAction(QStringLiteral("&New"), QKeySequence::New, *this)),
      OpenAction(MakeAction(QStringLiteral("&Open..."), QKeySequence::Open, *this)),
      SaveAction(MakeAction(QStringLiteral("&Save"), QKeySequence::Save, *this)),
      SaveAsAction(MakeAction(QStringLiteral("Save &As..."), QKeySequence::SaveAs, *this)),
      ExportJobAction(
          MakeAction(QStringLiteral("&Export Job..."), QKeySequence(Qt::CTRL | Qt::Key_E), *this)),
      PrintJobAction(MakeAction(QStringLiteral("&Print Job..."), QKeySequence::Print, *this)),
      JobDetailsAction(MakeAction(QStringLiteral("Job &Details\u2026"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), *this)),
      CloseAction(MakeAction(QStringLiteral("&Close"), QKeySequence::Close, *this)),
      AddDoorAction(MakeAction(QStringLiteral("&Add Door"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J), *this)),
      RemoveDoorAction(MakeAction(QStringLiteral("&Remove Door"), QKeySequence::Delete, *this)),
      MoveUpAction(
          MakeAction(QStringLiteral("Move &Up"), QKeySequence(Qt::CTRL | Qt::Key_Up), *this)),
      MoveDownAction(
          MakeAction(QStringLiteral("Move &Down"), QKeySequence(Qt::CTRL | Qt::Key_Down), *this)),
      ShowDoorAction(MakeAction(QStringLiteral("&Draw in Main Window"), QKeySequence(), *this)),
      ConstructionAction(MakeAction(QStringLiteral("C&onstruction\u2026"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), *this)),
      UndoAction(Keyed(Model->UndoStack->createUndoAction(this),
                       QKeySequence::keyBindings(QKeySequence::Undo), *this)),
      RedoAction(Keyed(Model->UndoStack->createRedoAction(this), RedoKeys(), *this)),
      RecentMenu(new QMenu(QStringLiteral("Open &Recent"), this)),
      Link_(std::move(link)) {
  setObjectName(QStringLiteral("JobWindow"));
  Table->setObjectName(QStringLiteral("JobTable"));
  // Setting a model gives the table a new selection model, so this has to come before the
  // connection to the selection model's currentChanged further down.
  Table->setModel(Model);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  // A double click or Enter draws the door; typing or F2 edits a cell in
  // place.
  Table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                         QAbstractItemView::SelectedClicked);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setCentralWidget(Table);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addActions({NewAction, OpenAction});
  file->addMenu(RecentMenu);
  file->addActions({SaveAction, SaveAsAction});
  file->addSeparator();
  file->addActions({ExportJobAction, PrintJobAction});
  AddStockListAction(*this, *file);
  file->addSeparator();
  file->addAction(JobDetailsAction);
  file->addSeparator();
  file->addAction(CloseAction);
  UndoAction->setObjectName(QStringLiteral("UndoAction"));
  RedoAction->setObjectName(QStringLiteral("RedoAction"));
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addActions({UndoAction, RedoAction});
  QMenu* doors = menuBar()->addMenu(QStringLiteral("&Door"));
  // The toolbar below holds the same action objects as this menu, so enabling or disabling one in
  // UpdateActions shows in both places.
  doors->addActions({AddDoorAction, RemoveDoorAction, MoveUpAction, MoveDownAction,
                     ConstructionAction, ShowDoorAction});
  QToolBar* tools = addToolBar(QStringLiteral("Doors"));
  tools->setObjectName(QStringLiteral("DoorTools"));
  tools->addActions({AddDoorAction, RemoveDoorAction, MoveUpAction, MoveDownAction});
  tools->addSeparator();
  tools->addAction(JobDetailsAction);
  // Measured only now, because the size depends on the model's headings and on the filled menu bar
  // and toolbar.
  resize(FirstSize(*tools));

  connect(NewAction, &QAction::triggered, this, &TJobWindow::New);
  connect(OpenAction, &QAction::triggered, this, &TJobWindow::Open);
  connect(SaveAction, &QAction::triggered, this, &TJobWindow::Save);
  connect(SaveAsAction, &QAction::triggered, this, &TJobWindow::SaveAs);
  connect(ExportJobAction, &QAction::triggered, this, &TJobWindow::ExportJob);
  connect(PrintJobAction, &QAction::triggered, this, &TJobWindow::PrintJob);
  connect(JobDetailsAction, &QAction::triggered, this, &TJobWindow::EditJobDetails);
  connect(CloseAction, &QAction::triggered, this, &QWidget::close);
  connect(AddDoorAction, &QAction::triggered, this, &TJobWindow::AddLastDoor);
  // Nothing is asked before a door is removed: Undo brings it back. Each
  // step selects the row it changed (RowChanged).
  connect(RemoveDoorAction, &QAction::triggered, this, [this] { Model->RemoveDoor(CurrentRow()); });
  connect(MoveUpAction, &QAction::triggered, this, [this] { Model->MoveDoorUp(CurrentRow()); });
  connect(MoveDownAction, &QAction::triggered, this, [this] { Model->MoveDoorDown(CurrentRow()); });
  connect(ConstructionAction, &QAction::triggered, this, &TJobWindow::EditDoorConstruction);
  // The model also sends this for undo and redo, so the selection follows the change in either
  // direction.
  connect(Model, &TJobTableModel::RowChanged, this, &TJobWindow::SelectRow);
  connect(Model, &TJobTableModel::Told, this,
          [this](const QString& text) { statusBar()->showMessage(text); });
  // Covers moves of the clean point that change no door, such as a save; Edited works the mark out
  // the same way after a change.
  connect(Model->UndoStack, &QUndoStack::cleanChanged, this,
          [this](bool clean) { setWindowModified(!clean); });
  connect(ShowDoorAction, &QAction::triggered, this, &TJobWindow::ShowSelectedDoor);
  connect(Table, &QAbstractItemView::activated, this, &TJobWindow::ShowSelectedDoor);
  connect(Model, &TJobTableModel::Edited, this, &TJobWindow::Edited);
  // The actions depend on the current row as well as on the number of doors, so moving about the
  // table has to refresh them just as an edit does.
  connect(Table->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TJobWindow::UpdateActions);
  connect(RecentMenu, &QMenu::aboutToShow, this, &TJobWindow::FillRecentMenu);
  connect(&Watcher_, &QFileSystemWatcher::fileChanged, this, &TJobWindow::FileChangedOnDisk);

  UpdateTitle();
  UpdateActions();
}

const door::TJob& TJobWindow::Job() const { return Model->Job(); }

// -1 stands for no current cell, as in an empty table; callers test for it before using the row as
// an index.
int TJobWindow::CurrentRow() const {
  const QModelIndex current = Table->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TJobWindow::SelectRow(int row) {
  // Callers may pass a row that does not exist: loading a job without doors asks for row 0, and
  // with 3 doors row 3 is just past the end. The selection is then left alone.
  if (row < 0 || row >= Model->rowCount()) return;
  // The column stays, so an edit undone shows the cell it changed.
  const QModelIndex current = Table->currentIndex();
  Table->setCurrentIndex(
      Model->index(row, current.isValid() ? current.column() : TJobTableModel::Reference));
}

bool TJobWindow::AddLastDoor() {
  // A link without this function is treated like a door that failed its checks: nothing is added
  // and the result is false.
  const std::optional<door::TDoorSpec> door = Link_.DrawFields ? Link_.DrawFields() : std::nullopt;
  if (!door) return false;
  SelectRow(Model->AddDoor(*door));
  return true;
}

void TJobWindow::EditDoorConstruction() {
  const int row = CurrentRow();
  // This has to come before the cast below, which would turn -1 into a huge index.
  if (row < 0) return;
  const door::TJobDoor& door = Job().Doors[static_cast<std::size_t>(row)];
  TConstructionDialog dialog(this, door.Construction,
                             QStringLiteral("Construction of %1").arg(QtText(door.Reference)));
  // The edit goes to the row that was current when the dialog opened. Cancelling makes no call to
  // the model, and so no undo step.
  if (dialog.exec() == QDialog::Accepted) Model->SetConstruction(row, dialog.Construction());
}

void TJobWindow::ShowSelectedDoor() {
  const int row = CurrentRow();
  if (row < 0 || !Link_.ShowDoor) return;
  // Only the door's spec is handed over; its reference, quantity and construction stay in the job.
  Link_.ShowDoor(Job().Doors[static_cast<std::size_t>(row)].Spec);
}

void TJobWindow::EditJobDetails() {
  TDrawingDetailsDialog dialog(this, Job().Details, TDrawingDetailsDialog::TOf::Job);
  if (dialog.exec() == QDialog::Accepted) Model->SetDetails(dialog.Details());
}

void TJobWindow::Edited() {
  // Asks the stack instead of simply setting the mark, so undoing back to the saved state clears
  // it: after a save, one edit marks the job and one undo unmarks it.
  setWindowModified(!Model->UndoStack->isClean());
  UpdateActions();
}

void TJobWindow::UpdateTitle() {
  const QString name =
      FileName_.isEmpty() ? QStringLiteral("Untitled job") : QFileInfo(FileName_).fileName();
  // Qt shows the [*] as the platform's modified mark, or as nothing when the window is unmodified.
  // Both arguments are filled in one pass, so a file name that itself contains %2 is not altered.
  // On Windows, kitchen.doorjob gives "kitchen.doorjob - Job" when saved.
  setWindowTitle(QStringLiteral("%1[*]%2Job").arg(name, kTitleSeparator));
}

QString TJobWindow::FileStem() const {
  // Only the last extension goes: order.v2.doorjob gives order.v2.
  return FileName_.isEmpty() ? QStringLiteral("job") : QFileInfo(FileName_).completeBaseName();
}

void TJobWindow::UpdateActions() {
  const int row = CurrentRow();
  const int rows = Model->rowCount();
  RemoveDoorAction->setEnabled(row >= 0);
  MoveUpAction->setEnabled(row > 0);
  // The last row cannot move down: with 3 doors, row 1 gives 2 < 3 and may move, row 2 gives 3 < 3
  // and may not.
  MoveDownAction->setEnabled(row >= 0 && row + 1 < rows);
  ShowDoorAction->setEnabled(row >= 0);
  ConstructionAction->setEnabled(row >= 0);
  ExportJobAction->setEnabled(rows > 0);
  PrintJobAction->setEnabled(rows > 0);
}

// Goes by the window's modified mark, so whatever changes or replaces the job has to keep that
// mark right. True means the caller may replace the job or close the window.
bool TJobWindow::MaySetJobAside() {
  if (!isWindowModified()) return true;
  QMessageBox box(QMessageBox::Warning, windowTitle().remove(QStringLiteral("[*]")),
                  QStringLiteral("The job has changes that are not saved."),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("UnsavedJobQuestion"));
  box.setInformativeText(QStringLiteral("Do you want to save them?"));
  box.setDefaultButton(QMessageBox::Save);
#ifdef Q_OS_WIN
  // As Windows programs name it.
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Don\u2019t Save"));
#endif
  switch (box.exec()) {
    case QMessageBox::Save:
      // Going on depends on the save having worked. A failed write, a cancelled Save As, or Reload
      // chosen in the changed-on-disk question gives false, and the closing, opening or new job is
      // called off.
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

bool TJobWindow::MaySaveOverTheFile() {
  // A file that is gone holds nothing to lose, so it is written again without a question. Content
  // is compared rather than time, so a file rewritten with the same bytes does not ask either,
  // while one that exists but cannot be read does.
  if (!QFileInfo::exists(FileName_) || HashOf(FileName_) == DiskHash_) return true;
  QMessageBox box(QMessageBox::Warning, windowTitle().remove(QStringLiteral("[*]")),
                  QStringLiteral("\u201C%1\u201D has changed on disk since it was opened or saved "
                                 "here.")
                      .arg(QDir::toNativeSeparators(FileName_)),
                  QMessageBox::Save | QMessageBox::Reset | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("ChangedOnDiskQuestion"));
  box.setInformativeText(
      QStringLiteral("Save Anyway replaces those changes; Reload shows them instead of yours."));
  box.button(QMessageBox::Save)->setText(QStringLiteral("Save Anyway"));
  box.button(QMessageBox::Reset)->setText(QStringLiteral("Reload"));
  box.setDefaultButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return true;
    case QMessageBox::Reset:
      // LoadFile is used rather than OpenFile, which would ask about the very changes the user has
      // just agreed to lose. The result is false even when the reload works, so that the save does
      // not go on.
      LoadFile(FileName_);
      return false;
    default:
      return false;
  }
}

// Call this after FileName_ is set and the file has been read or written, since it hashes what is
// on disk at that moment. With no file name the hash is empty and nothing is watched. It also
// clears the status line, so an earlier changed-on-disk message does not linger.
void TJobWindow::KeepFileAsOnDisk() {
  DiskHash_ = HashOf(FileName_);
  // A save replaces the file, which a watcher then no longer follows.
  if (!Watcher_.files().isEmpty()) Watcher_.removePaths(Watcher_.files());
  if (!FileName_.isEmpty()) Watcher_.addPath(FileName_);
  statusBar()->clearMessage();
}

void TJobWindow::FileChangedOnDisk() {
  // A program that saves by replacing the file makes the watcher drop the path, so it is added
  // again here; otherwise later changes would go unnoticed.
  if (!Watcher_.files().contains(FileName_) && QFileInfo::exists(FileName_)) {
    Watcher_.addPath(FileName_);
  }
  // A save from this window sets off the watcher too, but by the time its signal is handled the
  // new hash has normally been noted, so nothing is said. A deleted file hashes to empty, which
  // differs from the stored hash, and is reported.
  if (HashOf(FileName_) == DiskHash_) return;
  statusBar()->showMessage(
      QStringLiteral("\u201C%1\u201D has changed on disk since it was opened or saved here.")
          .arg(QFileInfo(FileName_).fileName()));
}

void TJobWindow::New() {
  if (!MaySetJobAside()) return;
  Model->SetJob(NewJob());
  // Cleared before KeepFileAsOnDisk, which would otherwise go on watching the previous job's file.
  FileName_.clear();
  KeepFileAsOnDisk();
  setWindowModified(false);
  UpdateTitle();
  UpdateActions();
}

void TJobWindow::Open() {
  if (!MaySetJobAside()) return;
  // The question about unsaved changes comes before this dialog. Cancelling the dialog gives an
  // empty name, and the job shown stays.
  const QString fileName = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open Job"), QFileInfo(FileName_).absolutePath(), kJobFilter);
  if (!fileName.isEmpty()) LoadFile(fileName);
}

bool TJobWindow::OpenFile(const QString& fileName) {
  // The order matters: loading replaces the job and its undo history, so the question must be
  // answered first, and a refusal skips the load.
  return MaySetJobAside() && LoadFile(fileName);
}

bool TJobWindow::LoadFile(const QString& fileName) {
  jobfile::TJobFileContents contents = jobfile::ReadJobFile(QDir::toNativeSeparators(fileName));
  // The reader gives either a problem or a job. The problem is dealt with before anything in the
  // window changes, which is what keeps the old job in place on failure.
  if (auto* problem = std::get_if<jobfile::TJobFileProblem>(&contents)) {
    ShowFailure(problem->Text);
    return false;
  }
  Model->SetJob(std::move(std::get<door::TJob>(contents)));
  FileName_ = fileName;
  KeepFileAsOnDisk();
  recentjobs::Add(fileName);
  setWindowModified(false);
  UpdateTitle();
  SelectRow(0);
  // Called outright because SelectRow does nothing for a job without doors, and the actions must
  // still be brought up to date.
  UpdateActions();
  return true;
}

bool TJobWindow::SaveTo(const QString& fileName) {
  // Only the file this job came from has a stored hash to compare with. Saving under another name
  // skips this check, and Save As leaves the question of replacing an existing file to its dialog.
  if (fileName == FileName_ && !MaySaveOverTheFile()) return false;
  if (const auto failure = jobfile::WriteJobFile(QDir::toNativeSeparators(fileName), Job())) {
    ShowFailure(*failure);
    return false;
  }
  // From here on the write has succeeded. The name is set before KeepFileAsOnDisk, which hashes
  // and watches whatever FileName_ names.
  FileName_ = fileName;
  KeepFileAsOnDisk();
  recentjobs::Add(fileName);
  // Makes the present point in the undo history the saved one: undoing past it marks the job as
  // modified, and redoing back to it clears the mark.
  Model->UndoStack->setClean();
  setWindowModified(false);
  UpdateTitle();
  return true;
}

bool TJobWindow::Save() { return FileName_.isEmpty() ? SaveAs() : SaveTo(FileName_); }

bool TJobWindow::SaveAs() {
  QFileDialog dialog(this, QStringLiteral("Save Job As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(kJobFilter);
  // Added only to a name typed without an extension: kitchen becomes kitchen.doorjob.
  dialog.setDefaultSuffix(kJobSuffix);
  if (!FileName_.isEmpty()) dialog.selectFile(FileName_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return SaveTo(dialog.selectedFiles().constFirst());
}

void TJobWindow::ExportJob() {
  if (!MayExportImpossiblePieces(this, Job())) return;
  QFileDialog dialog(this, QStringLiteral("Export Job"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(
      {ExportFileType(door::TExportFormat::Pdf), ExportFileType(door::TExportFormat::Csv)});
  dialog.selectFile(FileStem() + QStringLiteral(".pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // As Save As: the chosen type gives a name typed without one of the
  // extensions its own.
  const door::TExportTarget target = ChosenTarget(dialog).Target;
  const QString fileName = QtText(target.FileName);
  // Has to live until the writing is over, since the progress function points into it, and it is
  // asked afterwards whether Cancel was pressed.
  TJobProgressDialog progress(QStringLiteral("Writing the job\u2019s sheets\u2026"), this);
  const auto failure = WriteJobSheets(fileName, target.Format, Job(), progress.Progress());
  // A failure after Cancel is the user's own doing, so it is not reported as an error.
  if (failure && !progress.Cancelled()) {
    ShowFailure(QStringLiteral("Could not save \u201C%1\u201D: %2.")
                    .arg(QDir::toNativeSeparators(fileName), WithoutFullStop(*failure)));
  }
}

void TJobWindow::PrintJob() {
  // The action is disabled for a job without doors, but this method is public and can be called
  // without it.
  if (Job().Doors.empty()) return;
  if (NoPrinterToPrintTo()) {
    ShowFailure(QStringLiteral(
        "There is no printer to print to. Set one up, or export the job as a PDF with Export "
        "Job."));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(FileStem());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintJobOn(printer);
}

bool TJobWindow::PrintJobOn(QPrinter& printer) {
  TJobProgressDialog progress(QStringLiteral("Printing the job\u2026"), this);
  if (PaintJobSheets(printer, Job(), progress.Progress())) return true;
  if (progress.Cancelled()) {
    // Cancelling drops the print run rather than letting the pages painted so far come out as a
    // finished job. Any other failure gets a message instead.
    printer.abort();
  } else {
    ShowFailure(QStringLiteral("Could not print the job."));
  }
  return false;
}

void TJobWindow::FillRecentMenu() {
  // Rebuilt each time the menu is about to show, so it follows the stored list; clearing also
  // deletes the old actions the menu owns, and their connections with them.
  RecentMenu->clear();
  for (const QString& fileName : recentjobs::List()) {
    QAction* action = RecentMenu->addAction(QDir::toNativeSeparators(fileName));
    // The name is captured by copy because the action is triggered long after this loop has ended.
    connect(action, &QAction::triggered, this, [this, fileName] {
      // An entry is dropped only when opening failed and the file is gone. One that exists but
      // cannot be read, or whose opening the user called off at the unsaved changes question,
      // stays in the list.
      if (!OpenFile(fileName) && !QFileInfo::exists(fileName)) recentjobs::Remove(fileName);
    });
  }
  RecentMenu->setEnabled(!RecentMenu->isEmpty());
}

void TJobWindow::ShowFailure(const QString& text) { ShowModalMessage(this, text); }

// The Close action and the window's own close button both arrive here. Ignoring the event keeps
// the window open with its job.
void TJobWindow::closeEvent(QCloseEvent* event) {
  if (MaySetJobAside()) {
    event->accept();
  } else {
    event->ignore();
  }
}
