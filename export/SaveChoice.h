#pragma once

#include <QString>

#include "ExportName.h"

// Where Save As opens and the type it offers: the folder last saved into
// and the type last saved, kept between runs in the user's settings (an INI
// file in the platform's per-user settings folder); the first time, the
// user's Documents folder (or home, where there is none) and PDF. A folder
// that has gone since is replaced by that first one.
struct TSaveChoice {
  QString Folder;
  door::TExportFormat Format = door::TExportFormat::Pdf;
};

TSaveChoice LastSaveChoice();
void KeepSaveChoice(const TSaveChoice& choice);
