#pragma once

// The command line room: these options, the export they run without a
// window (CommandLineExport), the arguments and file names as the system
// gives them (NamesAsGiven), what is printed and whether it was
// (StandardStreams) and the Windows console (ParentConsole). It reaches
// the sheet's writers and the job file, and no widget. Its lists (the
// formats, units, papers and the initial door) are the core's.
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
#include <cstdint>
#include <optional>
#include <variant>

#include "InitialDoor.h"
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
  QString Output;  // as given (NamesAsGiven.h)
  door::TExportFormat Format = door::TExportFormat::Pdf;
  QString DoorH = QString::number(door::kInitialDoor.DoorH);
  QString DoorW = QString::number(door::kInitialDoor.DoorW);
  QString MullionHOB = QString::number(door::kInitialDoor.MullionHOB);
  QString MullionW = QString::number(door::kInitialDoor.MullionW);
  int SectionIndex = door::kInitialDoor.Frames - 1;  // as the radio group's: sections - 1
  door::TDrawingDetails Details;
  // A piece that cannot be cut fails the export instead of a warning.
  bool Strict = false;
};

// A whole job's sheets (PDF), or its cut list (CSV), and its stock list.
struct TExportJob {
  QString Output;  // as given, as JobFile is; empty for the stock list alone
  door::TExportFormat Format = door::TExportFormat::Pdf;
  QString JobFile;
  QString StockList;  // the stock list's CSV, empty when not asked for
  // As given: lengths in the job's unit and step, which are known only
  // once the job is read. Empty when not given: no cutting plan.
  QString StockLength;
  QString Kerf;
  std::optional<std::int32_t> WastePercent;  // over the job's own
  bool Strict = false;
};

// Help, the version or a usage mistake: the text goes to standard output
// (status 0) or standard error (status 2), and the program ends. A text
// that cannot be written makes the status 1 (StandardStreams.h).
struct TPrintAndExit {
  QString Text;
  int Status = 0;
};

using TCommand = std::variant<TShowWindow, TExportDoor, TExportJob, TPrintAndExit>;

// `arguments` as ArgumentsAsGiven gives them, the program's name first.
// Every mistake in them is a usage mistake, found before anything is read
// or written: an unknown option, a missing value, a file to export of a
// type this build does not write (or a job does not take), a value out of
// its range.
TCommand ReadCommandLine(const QStringList& arguments);

// Whether the arguments ask for something that needs no display (an
// export, help, the version, or a mistake, which ends in the usage
// message): anything but Qt's own options and a job file to open. The
// program then runs on Qt's offscreen platform. Read before Qt exists, so
// by a plain look at the texts.
bool NeedsNoDisplay(int argc, const char* const* argv);
