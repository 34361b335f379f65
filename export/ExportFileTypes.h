#pragma once

#include <QString>
#include <optional>

#include "ExportName.h"

class QFileDialog;

// How a save dialog names files of `format`, as its type list shows them:
// "PDF document (*.pdf)". Save As and Export Job offer the same types by
// the same names.
QString ExportFileType(door::TExportFormat format);

// The format a save dialog's type names; nothing for a type it does not.
std::optional<door::TExportFormat> FormatOfFileType(const QString& fileType);

// What a save dialog's answer writes: the chosen type gives the extension
// to a name typed without one of the four (door::ExportTarget), with the
// extension Windows' own dialog adds to such a name taken off first.
// `typed` is the name as typed, to offer again when the dialog is shown
// once more.
struct TDialogTarget {
  door::TExportTarget Target;
  QString Typed;
};
TDialogTarget ChosenTarget(const QFileDialog& dialog);

// Windows' own print dialog opens nothing when no printer is set up, and
// says nothing: there a print asks for a printer first. Qt's own
// (elsewhere) still prints to a PDF file then, so it comes up as ever.
bool NoPrinterToPrintTo();
