#include <QTextStream>
#include <cstdio>
#include <variant>

#include "Application.h"
#include "CommandLine.h"
#include "CommandLineExport.h"
#include "JobLink.h"
#include "MainWindow.h"
#include "ParentConsole.h"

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
  const TCommand command = ReadCommandLine(QCoreApplication::arguments());
  QTextStream errors(stderr);
  if (const auto* print = std::get_if<TPrintAndExit>(&command)) {
    QTextStream(print->Status == 0 ? stdout : stderr) << print->Text;
    return print->Status;
  }
  if (const auto* request = std::get_if<TExportDoor>(&command)) return RunExport(*request, errors);
  if (const auto* request = std::get_if<TExportJob>(&command)) return RunExport(*request, errors);
  return ShowWindow(std::get<TShowWindow>(command).JobFile);
}
