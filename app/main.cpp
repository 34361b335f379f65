#include <QTextStream>
#include <cstdio>
#include <variant>

#include "Application.h"
#include "CommandLine.h"
#include "CommandLineExport.h"
#include "NamesAsGiven.h"
#include "ParentConsole.h"
#include "StandardStreams.h"
#include "WindowStart.h"

namespace {

// Standard error carries the program's own messages, one a line, for a
// script to read; Qt's notes on its platform (wine's DPI setting, a
// missing runtime folder) would read as more of them. Only Qt's critical
// and fatal messages get through, to the handler there was before.
QtMessageHandler QtHandler = nullptr;

void KeepQtWarningsOffStandardError(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && QtHandler) QtHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Started as it always was: the window, and nothing of the command line
  // is made.
  if (argc <= 1) return ShowWindowFirstThing(argc, argv);

  // What needs no window runs with no display, wherever it is started.
  // Windows always has a desktop, and its own platform the fonts, which
  // Qt's offscreen one would look for in Qt's folder there.
  const bool noDisplay = NeedsNoDisplay(argc, argv);
#ifndef _WIN32
  if (noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // The console companion prints the command line's texts alone, also
  // when it hands the window on.
  if (noDisplay || !ShowsWindowHere()) {
    QtHandler = qInstallMessageHandler(KeepQtWarningsOffStandardError);
  }
  TApplication application(argc, argv);
  const TCommand command = ReadCommandLine(ArgumentsAsGiven(argc, argv));
  if (const auto* window = std::get_if<TShowWindow>(&command)) {
    return ShowWindowWithJob(window->JobFile);
  }
  // Only what prints joins the console it was started from: a window
  // joined to it would end when that console is closed.
  AttachParentConsole();
  // What is printed is written whole, or the status says it was not.
  if (const auto* print = std::get_if<TPrintAndExit>(&command)) {
    return Print(print->Status == 0 ? stdout : stderr, print->Text, print->Status);
  }
  QString errors;
  QTextStream stream(&errors);
  const auto* door = std::get_if<TExportDoor>(&command);
  const int status =
      door ? RunExport(*door, stream) : RunExport(std::get<TExportJob>(command), stream);
  stream.flush();
  return Print(stderr, errors, status);
}
