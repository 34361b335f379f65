#pragma once

// The job file: a job (door/Job.h) kept as JSON, ".doorjob", UTF-8.
//
// Bytes in, a job or one message out. Reading is strict: anything but a
// whole job of this format and version, every door of it passing the
// window's checks, is refused with one message saying what is wrong and,
// for a door, where in the file it is; nothing half-read comes out. JSON
// Qt would let through is refused too (a key given twice, a raw control
// character, a lone surrogate: StrictJson.h). Sizes are capped before
// anything is built, so no file can make the reader exhaust memory, and
// texts and allowances are bounded (door/Bounds.h), so that no text makes
// the job slow to lay out. A message is one line: what it quotes of the
// file shows control characters as C escapes ("\n", "\x1b", "\u0085").
// Only regular files are opened or saved over, and writing goes through
// the one atomic save (SaveThrough.h): a save that fails leaves the old
// file as it was and says the system's reason. Qt Core only, for the window, the command line
// and the fuzz target alike.

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

#include "Job.h"

namespace jobfile {

inline constexpr const char* kFormatName = "doorsketch-job";
// The newest version this program reads. It writes version 1, the
// original's doors alone, for a job without a construction anywhere, so
// such a job's file stays as it always was; version 2 adds a door's
// construction, the job's standard one and the glass allowance.
inline constexpr int kFormatVersion = 2;
inline constexpr int kFirstFormatVersion = 1;
inline constexpr qsizetype kMaxFileBytes = qsizetype{64} * 1024 * 1024;
inline constexpr qsizetype kMaxDoors = 100'000;

// What is wrong with a file, in the user's words, without the file's name:
// "door 3 (\u201CD3\u201D): Invalid Door Width".
struct TJobFileProblem {
  QString Text;
};

using TJobFileContents = std::variant<door::TJob, TJobFileProblem>;

// The file's bytes as a job.
TJobFileContents ParseJobFile(const QByteArray& bytes);

// The job as the file's bytes: indented, one door's fields together.
QByteArray JobFileBytes(const door::TJob& job);

// Reads and parses the file. A problem's text then names the file:
// "Could not open \u201C/path/a.doorjob\u201D: ...".
TJobFileContents ReadJobFile(const QString& fileName);

// Writes the job whole or not at all. Returns the message naming the file
// and the reason when it fails.
std::optional<QString> WriteJobFile(const QString& fileName, const door::TJob& job);

}  // namespace jobfile
