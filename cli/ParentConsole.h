#pragma once

// On Windows the program is a window program, started with no console of
// its own: what it prints for --help, --version and an export's messages
// would go nowhere. This attaches standard output and error to the console
// it was started from, where there is one and they are not already sent
// to a file or a pipe. Does nothing elsewhere, nor in the console
// companion doorsketch.com (app/WindowStart.h), whose console is its own.
void AttachParentConsole();
