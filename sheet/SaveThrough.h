#pragma once

#include <QString>
#include <functional>
#include <optional>

class QSaveFile;

// Writes `fileName` through QSaveFile: `write` fills the file and returns
// why not when it cannot. A write that failed on the way (a full disk, a
// file size limit) may show only once the buffer is flushed; either way
// nothing of the new file is left and any old one stays as it was.
// Nothing when written; otherwise why not.
std::optional<QString> SaveThrough(const QString& fileName,
                                   const std::function<std::optional<QString>(QSaveFile&)>& write);
