#pragma once

// The file system's answers in the user's words, for whatever opens or
// saves a file the user names: what a path is when it is no file to read
// or write (opening a FIFO blocks until someone writes to it; saving over
// one, or through a link to a device, loses the job), and why a write
// stopped part way.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

namespace jobfile {

// What the path is, following links, when it is there but is not a
// regular file: "it is a folder", "it is a FIFO", "it is a device", "it is
// a socket" or "it is not a regular file". Nothing for a regular file or a
// path that is not there (opening it then says why). Asked of the path's
// status, without opening it.
std::optional<QString> NotARegularFile(const QString& fileName);

// Writes all of `bytes`, or says why not in the system's words ("File too
// large", "No space left on device").
std::optional<QString> WriteWhole(QIODevice& device, const QByteArray& bytes);

}  // namespace jobfile
