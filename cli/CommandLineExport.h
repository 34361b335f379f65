#pragma once

#include <QTextStream>

#include "CommandLine.h"

// Runs an export the command line asked for. What goes wrong goes to
// `errors`, one message a line: each failed check of the door's values in
// the window's words and order, or the file that could not be read or
// written. Returns the exit status: 0 when written, 1 when not; nothing is
// written when a check fails.
int RunExport(const TExportDoor& request, QTextStream& errors);
int RunExport(const TExportJob& request, QTextStream& errors);
