#pragma once

// The arguments, and the files they name, as the system gives them.
//
// On POSIX an argument is bytes, which need not be UTF-8: a file may be
// named "caf\xe9.csv" in Latin-1. Qt reads arguments and file names as
// UTF-8 text, where such a byte becomes U+FFFD and the file is lost. So
// the arguments are read here with each byte that is not part of UTF-8
// kept as a lone surrogate, U+DC80 + (byte - 0x80), as Python's
// "surrogateescape" keeps it, and a file named with such a byte is read
// and written by its bytes. On Windows arguments are UTF-16 and Qt's are
// exact already.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "JobFile.h"

// The program's arguments, its name first, as they are left in argv once
// Qt has taken its own (-platform, -style, ...).
QStringList ArgumentsAsGiven(int argc, const char* const* argv);

// The argument as a text to read or to show: each byte kept as U+FFFD, as
// Qt would have read it.
QString ArgumentText(const QString& argument);

// The job file that `name` names, read and checked as jobfile::ReadJobFile
// reads it; a problem names the file as ArgumentText shows it.
jobfile::TJobFileContents ReadJobFileNamed(const QString& name);

// Saves the file that `name` names through `save`, which writes a whole
// file under a name Qt can take and returns why not when it cannot
// (WriteDoorSheet, WriteJobSheets). A name with kept bytes is first
// written under a name of its own in the same folder and then renamed to
// the bytes, so the save stays whole or nothing.
std::optional<QString> SaveNamed(const QString& name,
                                 const std::function<std::optional<QString>(const QString&)>& save);
