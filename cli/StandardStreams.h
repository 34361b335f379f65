#pragma once

// What the command line prints: help, the version, a usage mistake or an
// export's messages, written whole or reported as not written, as a
// command-line tool does (`doorsketch --help >/dev/full` fails).

#include <QString>
#include <cstdio>

// Writes `text` to `stream` (stdout or stderr) as UTF-8 and flushes it.
// Returns `status` when the system took it all; otherwise 1, having said
// so on standard error where that can be written.
int Print(std::FILE* stream, const QString& text, int status);

// Whether `stream` is a terminal a person watches, rather than a pipe or
// a file a script reads.
bool IsTerminal(std::FILE* stream);
