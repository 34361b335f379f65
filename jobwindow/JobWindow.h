#pragma once

// The Job window room: this window, its table (TJobTableModel, with the
// undo stack of the job's changes), the recent jobs (RecentJobs), where
// it opens (WindowPlacement) and the main window's way to it (TJobLink,
// which is handed the functions that draw a door and press Draw it). Jobs are read and written by
// the job file's room, and their sheets by the sheet's.

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QMainWindow>
#include <functional>
#include <optional>

#include "Job.h"

class QAction;
class QMenu;
class QPrinter;
class QTableView;
class QToolBar;
class TJobTableModel;

// The Job window: the doors of one order in a table, kept in a job file.
//
// Add Door presses the main window's Draw it and adds the door drawn, when
// it passed the checks; a door's reference, quantity and five values are
// edited in place, checked as the main window's fields are, a refused or
// differently read value told on the status line; Construction edits the
// selected door's; Remove, Move Up and Move Down reorder, and Undo and Redo
// take back or make again every change to the job, the modified mark
// following whether the job is as last saved;
// Enter or a double click hands a door back to the main window, which puts
// its values into the fields and draws it. New, Open, Save and Save As on
// the standard keys, the recent jobs, Export Job (PDF, a sheet per door)
// and Print Job, and Job Details (what every sheet of the job carries:
// job, customer, unit, allowances, paper ...). The title names the job and marks unsaved changes;
// closing, opening or starting a new job with changes unsaved asks first.
// A job file another window or program changed since it was opened or
// saved here is not saved over without asking (Save Anyway / Reload /
// Cancel), and the status line says when it changes. Export Job and Print
// Job show their progress once they take longer than a moment, with
// Cancel, which leaves no file (or the old one) behind.
class TJobWindow final : public QMainWindow {
  Q_OBJECT

 public:
  struct TMainWindowLink {
    // Presses Draw it in the main window: the door drawn, or nothing when
    // its checks failed (their messages shown there).
    std::function<std::optional<door::TDoorSpec>()> DrawFields;
    // Puts a door into the fields and draws it.
    std::function<void(const door::TDoorSpec&)> ShowDoor;
  };

  TJobWindow(TMainWindowLink link, QWidget* parent);

  const door::TJob& Job() const;
  QString FileName() const { return FileName_; }
  QTableView* const Table;
  TJobTableModel* const Model;

  QAction* const NewAction;
  QAction* const OpenAction;
  QAction* const SaveAction;
  QAction* const SaveAsAction;
  QAction* const ExportJobAction;
  QAction* const PrintJobAction;
  QAction* const JobDetailsAction;
  QAction* const CloseAction;
  QAction* const AddDoorAction;
  QAction* const RemoveDoorAction;
  QAction* const MoveUpAction;
  QAction* const MoveDownAction;
  QAction* const ShowDoorAction;
  QAction* const ConstructionAction;
  QAction* const UndoAction;
  QAction* const RedoAction;
  QMenu* const RecentMenu;

  // Presses Draw it in the main window and adds the door drawn; false when
  // none was (a check failed, or there is no main window).
  bool AddLastDoor();
  // The Construction dialog, on the selected door's.
  void EditDoorConstruction();
  // Opens the file without asking for it; on failure one message names the
  // file and what is wrong, and the job shown stays as it was. Asks first
  // about unsaved changes; false when not opened.
  bool OpenFile(const QString& fileName);
  // Saves to the file as it is named; false (after a message) on failure.
  bool SaveTo(const QString& fileName);
  bool Save();
  bool SaveAs();
  void New();
  void Open();
  void ExportJob();
  void PrintJob();
  bool PrintJobOn(QPrinter& printer);
  void ShowSelectedDoor();
  // The Job Details dialog, on the job's details; an edit marks the job.
  void EditJobDetails();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QSize FirstSize(const QToolBar& tools) const;
  // Save / Discard / Cancel; true when the caller may go on.
  bool MaySetJobAside();
  // Before saving over the job's own file: true when it is as this window
  // last read or wrote it, or the user says to save anyway; Reload reads
  // it again, losing the changes here.
  bool MaySaveOverTheFile();
  // Notes the file's content as read or written here, and watches it.
  void KeepFileAsOnDisk();
  void FileChangedOnDisk();
  // Opens the file, whatever the job shown holds.
  bool LoadFile(const QString& fileName);
  int CurrentRow() const;
  void SelectRow(int row);
  void Edited();
  void UpdateTitle();
  // The job file's name without its folder and type, "job" before it has
  // one: what its sheets are offered and printed as.
  QString FileStem() const;
  void UpdateActions();
  void FillRecentMenu();
  void ShowFailure(const QString& text);

  TMainWindowLink Link_;
  QString FileName_;
  QByteArray DiskHash_;  // of the file as last read or written here
  QFileSystemWatcher Watcher_;
};
