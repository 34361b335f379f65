#pragma once

// The command line room: these options, the export they run without a
// window (CommandLineExport) and the Windows console (ParentConsole). It
// reaches the sheet's writers and the job file, and no widget.
//
// What the program is asked to do by its arguments, read with
// QCommandLineParser after Qt has taken its own (-platform, -style, ...).
//
// Without arguments the program is the window as it always was, and
// main() reads nothing here. A job file opens the window with the job; an
// export writes one door's sheet, or a job's, and shows no window; help,
// version and usage mistakes are a text and an exit status.

#include <QString>
#include <QStringList>
#include <variant>

#include "Job.h"
#include "SheetExport.h"

// Opens the window, with a job when a file is named.
struct TShowWindow {
  QString JobFile;
};

// One door's sheet, its values as typed: they are read and checked as the
// window's fields are (door::ReadDoorSpec), with the window's initial
// values for those not given.
struct TExportDoor {
  QString Output;
  door::TExportFormat Format = door::TExportFormat::Pdf;
  QString DoorH = QStringLiteral("2100");
  QString DoorW = QStringLiteral("1018");
  QString MullionHOB = QStringLiteral("500");
  QString MullionW = QStringLiteral("35");
  int SectionIndex = 1;  // as the radio group's: sections - 1
  door::TDrawingDetails Details;
};

// A whole job's sheets, or its cut list.
struct TExportJob {
  QString Output;
  door::TExportFormat Format = door::TExportFormat::Pdf;
  QString JobFile;
};

// Help, the version or a usage mistake: the text goes to standard output
// (status 0) or standard error (status 2), and the program ends.
struct TPrintAndExit {
  QString Text;
  int Status = 0;
};

using TCommand = std::variant<TShowWindow, TExportDoor, TExportJob, TPrintAndExit>;

// `arguments` as QCoreApplication::arguments() gives them, the program's
// name first.
TCommand ReadCommandLine(const QStringList& arguments);

// Whether the arguments ask for something that needs no display (an
// export, help, the version): the program then runs on Qt's offscreen
// platform. Read before Qt exists, so by a plain look at the texts.
bool NeedsNoDisplay(int argc, const char* const* argv);
