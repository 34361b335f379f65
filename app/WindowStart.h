#pragma once

// How the window comes up: the one thing the two programs built from
// main.cpp on Windows do differently. doorsketch.exe, a window program,
// shows it itself (OwnWindow.cpp, which every other system builds too).
// doorsketch.com, its console companion, which cmd finds first when
// "doorsketch" is typed and which runs everything else in the console it
// was started from, starts doorsketch.exe beside it with its own arguments
// and returns at once, as `start` does (WindowProgram.cpp): the prompt
// comes back, and the window lives on when the console is closed.

#include <QString>

// Whether this program shows the window itself.
bool ShowsWindowHere();

// Started without arguments: before Qt's application object, which this
// makes where it needs one. Returns the program's exit status.
int ShowWindowFirstThing(int& argc, char** argv);

// The window with `jobFile` open (none when empty), once main() has made
// Qt's application object and read the arguments.
int ShowWindowWithJob(const QString& jobFile);
