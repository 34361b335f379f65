#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "DoorSpec.h"
#include "ExportName.h"

class QAction;
class QPrinter;
class QSaveFile;
class QWidget;
class TPictureArea;

// Takes the last door drawn out of the window. Copy puts the picture
// area's pixels (as PNG) and the summary lines on the clipboard; Save As
// writes the pixels as PNG, or the shop drawing on its sheet
// (ShopDrawingSheet) as SVG or PDF; Print sends the shop drawing to a printer. The three actions
// are the window's, on the standard keys and in the picture area's context menu, and stay disabled
// until a press has drawn a door. Files are written through QSaveFile, so a failed save leaves no
// part of a file behind and any old one as it was.
class TExportActions final : public QObject {
 public:
  TExportActions(QWidget& window, TPictureArea& picture);

  QAction* const CopyAction;
  QAction* const SaveAsAction;
  QAction* const PrintAction;

  // The door the actions now act on: called after every press that drew.
  void DoorDrawn(const door::TDoorSpec& spec);

  void Copy() const;
  // Qt's save dialog, offering the door's name where the last save went
  // (SaveChoice.h); Cancel does nothing. Replacing a file the dialog did
  // not ask about is asked here, No by default, and No goes back to the
  // dialog.
  void SaveAs() const;
  // Qt's print dialog; Cancel does nothing.
  void Print() const;

  // Writes `fileName` in `format`; when that fails, shows one message that
  // names the file and the reason. Returns whether the file was written.
  bool Save(const QString& fileName, door::TExportFormat format) const;
  // The shop drawing on a printer already set up; a message when it fails.
  bool PrintOn(QPrinter& printer) const;

 private:
  bool ConfirmReplace(const QString& fileName) const;
  // Nothing when written; otherwise why not.
  std::optional<QString> Write(const QString& fileName, door::TExportFormat format) const;
  std::optional<QString> WriteContent(QSaveFile& file, door::TExportFormat format) const;
  QString QuotedPath(const QString& path) const;
  void ShowFailure(const QString& text) const;

  QWidget& Window_;
  TPictureArea& Picture_;
  std::optional<door::TDoorSpec> Door_;
};
