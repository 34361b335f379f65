#pragma once

// What the command line prints: help, the version, a usage mistake or an
// export's messages, written whole or reported as not written, as a
// command-line tool does (`doorsketch --help >/dev/full` fails).
//
// A Windows console is written in UTF-16 (WriteConsoleW), which it shows
// whatever its code page: UTF-8 bytes would show in code page 437 as
// "â€œ" for "“". Everywhere else, a file or a pipe on Windows too, the
// text goes out as UTF-8, the same bytes a script reads on every system.

#include <QString>
#include <cstdio>
#include <optional>

// Writes `text` to `stream` (stdout or stderr) and flushes it. Nothing
// when the system took it all; otherwise why not.
std::optional<QString> Write(std::FILE* stream, const QString& text);

// Writes `text` to `stream` (stdout or stderr) and flushes it. Returns
// `status` when the system took it all; otherwise 1, having said so on
// standard error where that can be written.
int Print(std::FILE* stream, const QString& text, int status);

// Whether `stream` is a terminal a person watches, rather than a pipe or
// a file a script reads.
bool IsTerminal(std::FILE* stream);
