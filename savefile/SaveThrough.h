#pragma once

// The one atomic save, with Qt Core alone, for every file the program
// writes: the sheets, the CSV and the job file.

#include <QString>
#include <functional>
#include <optional>

class QByteArray;
class QIODevice;

// What stands at `fileName`, following links, when it is not a regular
// file, as the reason of a message ("it is a FIFO", "it is a device");
// nothing for a regular file, a link to one, or nothing there yet. A save writes only to regular files:
// it would otherwise replace a device, a FIFO or a socket by a file (or,
// run as root through a link to /dev/full, the device itself).
std::optional<QString> NotARegularFile(const QString& fileName);

// Writes `fileName` through QSaveFile: `write` fills the file and returns
// why not when it cannot. Every write it makes is taken whole or fails
// with the system's reason ("File too large", "No space left on device"),
// even where the writer would not look (a PDF writer's stream), and a
// write that failed on the way may show only once the buffer is flushed
// or the file committed: either way nothing of the new file is left and
// any old one stays as it was. Nothing when written; otherwise why not.
std::optional<QString> SaveThrough(const QString& fileName,
                                   const std::function<std::optional<QString>(QIODevice&)>& write);

// All of `bytes` to `output`, or the reason why not.
std::optional<QString> WriteAll(QIODevice& output, const QByteArray& bytes);

// A reason as a message puts it, before a full stop of its own: Windows'
// texts end in one already ("File not found."), POSIX's do not.
QString WithoutFullStop(const QString& reason);
