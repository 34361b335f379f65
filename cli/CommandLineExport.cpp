#include "CommandLineExport.h"

#include <QByteArray>
#include <QDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <variant>

#include "CoreText.h"
#include "JobFile.h"
#include "NamesAsGiven.h"
#include "ReadDoorSpec.h"
#include "SaveThrough.h"
#include "StandardStreams.h"

namespace {

int Reported(const std::optional<QString>& failure, const QString& output, QTextStream& errors) {
  if (!failure) return 0;
  errors << QStringLiteral("Could not save \u201C%1\u201D: %2.")
                .arg(QDir::toNativeSeparators(ArgumentText(output)), WithoutFullStop(*failure))
         << Qt::endl;
  return 1;
}

// A line on standard error, rewritten in place, that says how far a long
// job has come: only where a person watches a terminal, so that a script
// reading standard error sees its messages alone. Cleared once done.
class TProgressLine {
 public:
  TProgressLine() : Shown_(IsTerminal(stderr)) {}
  ~TProgressLine() {
    if (Shown_ && Percent_ >= 0) Write(stderr, QStringLiteral("\r%1\r").arg(QString(Width_, u' ')));
  }
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;

  TJobProgress Progress() {
    if (!Shown_) return {};
    return [this](std::int64_t done, std::int64_t total) {
      const std::int64_t percent = total > 0 ? done * 100 / total : 100;
      if (percent != Percent_) {
        Percent_ = percent;
        const QString line =
            QStringLiteral("doorsketch: sheet %1 of %2 (%3 %)").arg(done).arg(total).arg(percent);
        Width_ = std::max(Width_, line.size());
        Write(stderr, u'\r' + line);
      }
      return true;
    };
  }

 private:
  bool Shown_;
  std::int64_t Percent_ = -1;
  qsizetype Width_ = 0;
};

}  // namespace

int RunExport(const TExportDoor& request, QTextStream& errors) {
  // The texts as the fields would hold them, read by the fields' own rule.
  const QByteArray mullionW = request.MullionW.toUtf8();
  const QByteArray mullionHOB = request.MullionHOB.toUtf8();
  const QByteArray doorW = request.DoorW.toUtf8();
  const QByteArray doorH = request.DoorH.toUtf8();
  const door::TReadDoorSpecResult read = door::ReadDoorSpec(
      {CoreView(mullionW), CoreView(mullionHOB), CoreView(doorW), CoreView(doorH)},
      request.SectionIndex,
      [&](std::string_view message) { errors << QtText(message) << Qt::endl; });
  if (!read.Ok) return 1;
  const auto save = [&](const QString& name) {
    return WriteDoorSheet(name, request.Format, request.Details, read.Spec);
  };
  return Reported(SaveNamed(request.Output, save), request.Output, errors);
}

int RunExport(const TExportJob& request, QTextStream& errors) {
  const jobfile::TJobFileContents contents = ReadJobFileNamed(request.JobFile);
  if (const auto* problem = std::get_if<jobfile::TJobFileProblem>(&contents)) {
    errors << problem->Text << Qt::endl;
    return 1;
  }
  TProgressLine progress;
  const auto save = [&](const QString& name) {
    return WriteJobSheets(name, request.Format, std::get<door::TJob>(contents),
                          progress.Progress());
  };
  return Reported(SaveNamed(request.Output, save), request.Output, errors);
}
