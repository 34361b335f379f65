#include <QTextStream>
#include <cstdio>
#include <variant>

#include "Application.h"
#include "CommandLine.h"
#include "CommandLineExport.h"
#include "JobLink.h"
#include "MainWindow.h"
#include "NamesAsGiven.h"
#include "ParentConsole.h"
#include "StandardStreams.h"

namespace {

int ShowWindow(const QString& jobFile = {}) {
  TForm1 Form1 = TForm1::Create();
  Form1.show();
  if (!jobFile.isEmpty()) Form1.JobLink->OpenJob(jobFile);
  return QApplication::exec();
}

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
  if (argc <= 1) {
    TApplication application(argc, argv);
    return ShowWindow();
  }

  AttachParentConsole();
  // What needs no window runs with no display, wherever it is started.
  // Windows always has a desktop, and its own platform the fonts, which
  // Qt's offscreen one would look for in Qt's folder there.
  if (NeedsNoDisplay(argc, argv)) {
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QtHandler = qInstallMessageHandler(KeepQtWarningsOffStandardError);
  }
  TApplication application(argc, argv);
  const TCommand command = ReadCommandLine(ArgumentsAsGiven(argc, argv));
  // What is printed is written whole, or the status says it was not.
  if (const auto* print = std::get_if<TPrintAndExit>(&command)) {
    return Print(print->Status == 0 ? stdout : stderr, print->Text, print->Status);
  }
  if (const auto* window = std::get_if<TShowWindow>(&command)) return ShowWindow(window->JobFile);
  QString errors;
  QTextStream stream(&errors);
  const auto* door = std::get_if<TExportDoor>(&command);
  const int status =
      door ? RunExport(*door, stream) : RunExport(std::get<TExportJob>(command), stream);
  stream.flush();
  return Print(stderr, errors, status);
}
