#pragma once

#include <QString>

#include "ExportName.h"

// How a save dialog names files of `format`, as its type list shows them:
// "PDF document (*.pdf)". Save As and Export Job offer the same types by
// the same names.
QString ExportFileType(door::TExportFormat format);
