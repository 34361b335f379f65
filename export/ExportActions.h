#pragma once

// The export room: what takes a door away from the window. These actions,
// the file types offered (ExportFileTypes), the type and folder chosen last
// (SaveChoice), the Drawing Details dialog with its Construction page
// (ConstructionDialog, also a dialog of its own for a job's door) and the
// store that keeps them (DrawingDetailsStore); the sheet itself is the
// sheet room's.

#include <QObject>
#include <QString>
#include <optional>

#include "DoorSpec.h"
#include "DrawingDetails.h"
#include "DrawingDetailsStore.h"
#include "ExportName.h"
#include "Sheet.h"

class QAction;
class QPrinter;
class QIODevice;
class QWidget;
class TPictureArea;

// Takes the last door drawn out of the window, as the workshop's sheet
// (SheetPages): Copy puts the sheet as a PNG image, as SVG where Qt
// SVG is built in, and the summary lines on the clipboard; Save As writes
// the sheet as PNG (300 dpi), SVG or PDF, or its cut list as CSV; Print
// sends the sheet to a printer. Drawing Details edits what the title block
// and the cut list say, kept between runs (TDrawingDetailsStore). The
// actions are the window's, on the standard keys (Ctrl+Shift+D for the
// details, Ctrl+Shift+K for the same dialog on its Construction page) and
// in the picture area's context menu (the construction through Drawing
// Details); Copy, Save As and Print
// stay disabled until a press has drawn a door. The picture area shows
// what it always did; a click on it takes the focus from a field, so that
// Ctrl+C copies the sheet there too. Files are written through QSaveFile,
// so a failed save leaves no part of a file behind and any old one as it
// was.
class TExportActions final : public QObject {
 public:
  TExportActions(QWidget& window, TPictureArea& picture,
                 TDrawingDetailsStore store = TDrawingDetailsStore());

  QAction* const CopyAction;
  QAction* const SaveAsAction;
  QAction* const PrintAction;
  QAction* const DetailsAction;
  QAction* const ConstructionAction;

  // The door the actions now act on: called after every press that drew.
  // The door reference is the door's: a different door drawn clears it,
  // while the rest of the details (the job's and the shop's) stay.
  void DoorDrawn(const door::TDoorSpec& spec);

  void Copy() const;
  // Qt's save dialog, offering the door's name where the last save went
  // (SaveChoice.h); Cancel does nothing. Replacing a file the dialog did
  // not ask about is asked here, No by default, and No goes back to the
  // dialog.
  void SaveAs() const;
  // Qt's print dialog; Cancel does nothing.
  void Print() const;
  // The Drawing Details dialog, on its first page or its Construction
  // page; OK keeps what it holds, for the door drawn.
  void EditDetails();
  void EditConstruction();

  // The details as stored (read on first use), and replacing them.
  const door::TDrawingDetails& Details() const;
  void SetDetails(const door::TDrawingDetails& details);
  // The sheet of the last door with today's date where none is typed;
  // nothing before a door is drawn.
  std::optional<door::TSheet> Sheet() const;

  // Writes `fileName` in `format`; when that fails, shows one message that
  // names the file and the reason. Returns whether the file was written.
  bool Save(const QString& fileName, door::TExportFormat format) const;
  // The sheet on a printer already set up, on its paper where the sheet
  // knows it; a message when it fails.
  bool PrintOn(QPrinter& printer) const;

 private:
  bool ConfirmReplace(const QString& fileName) const;
  // Nothing when written; otherwise why not.
  std::optional<QString> Write(const QString& fileName, door::TExportFormat format) const;
  QString QuotedPath(const QString& path) const;
  // Clears the door reference when it was given for another door than the
  // one drawn, and notes the drawn one as the reference's.
  void FollowDrawnDoor() const;
  void EditDetailsOn(bool construction);
  void ShowFailure(const QString& text) const;

  QWidget& Window_;
  TDrawingDetailsStore Store_;
  mutable std::optional<door::TDrawingDetails> Details_;
  // The door the door reference was given for; read with the details.
  mutable std::optional<door::TDoorSpec> DoorOfReference_;
  std::optional<door::TDoorSpec> Door_;
};
