#pragma once

#include <QString>
#include <optional>

#include "Sheet.h"

class QIODevice;

// The sheet as a PDF document of one page, the paper's size, written to
// `output`, titled `title`. Nothing when written; otherwise why not.
std::optional<QString> WriteSheetPdf(QIODevice& output, const door::TSheet& sheet,
                                     const QString& title);
