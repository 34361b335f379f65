#include "CommandLineExport.h"

#include <QByteArray>
#include <QDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <variant>

#include "CoreText.h"
#include "CutList.h"
#include "JobFile.h"
#include "Length.h"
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

// A text from a file, as a message shows it: a control character (a line
// break among them) or a format character as \uXXXX, so that a door's
// reference cannot forge a line of its own on standard error.
QString Visible(const QString& text) {
  QString shown;
  for (const QChar c : text) {
    switch (c.category()) {
      case QChar::Other_Control:
      case QChar::Other_Format:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        shown += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        break;
      default:
        shown += c;
    }
  }
  return shown;
}

// The pieces that cannot be cut, a line each: as warnings, or with
// --strict as the reason nothing is written. `door` names the job's door
// the pieces are of, empty for a door of its own. Returns how many.
std::size_t ReportImpossible(const std::vector<door::TImpossiblePiece>& pieces,
                             door::TLengthFormat format, const QString& door, bool strict,
                             QTextStream& errors) {
  for (const door::TImpossiblePiece& piece : pieces) {
    errors << (strict ? QStringLiteral("doorsketch: ") : QStringLiteral("doorsketch: warning: "))
           << (door.isNull() ? QString() : QStringLiteral("door \u201C%1\u201D: ").arg(door))
           << QtText(door::ImpossiblePieceText(piece, format)) << Qt::endl;
  }
  return pieces.size();
}

int NothingWritten(QTextStream& errors) {
  errors << QStringLiteral("doorsketch: nothing was written (--strict).") << Qt::endl;
  return 1;
}

// A stock length or kerf as given, in the job's steps; the command line
// took it in the finest step, and a job in coarser ones may not.
std::optional<std::int64_t> JobLength(const QString& text, const door::TJob& job) {
  if (text.isEmpty()) return std::int64_t{0};
  const door::TLengthRead read =
      door::ReadLength(CoreText(text), door::LengthFormatOf(job.Details));
  if (!read.Steps) return std::nullopt;
  return *read.Steps;
}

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
  const std::size_t impossible = ReportImpossible(
      door::ImpossiblePieces(read.Spec, request.Details.Allowances, request.Details.Construction),
      door::LengthFormatOf(request.Details), QString(), request.Strict, errors);
  if (impossible > 0 && request.Strict) return NothingWritten(errors);
  const auto save = [&](const QString& name) {
    return WriteDoorSheet(name, request.Format, request.Details, read.Spec);
  };
  return Reported(SaveNamed(request.Output, save), request.Output, errors);
}

int RunExport(const TExportJob& request, QTextStream& errors) {
  jobfile::TJobFileContents contents = ReadJobFileNamed(request.JobFile);
  if (const auto* problem = std::get_if<jobfile::TJobFileProblem>(&contents)) {
    errors << problem->Text << Qt::endl;
    return 1;
  }
  door::TJob& job = std::get<door::TJob>(contents);
  if (request.WastePercent) job.WastePercent = *request.WastePercent;
  const std::optional<std::int64_t> stockLength = JobLength(request.StockLength, job);
  const std::optional<std::int64_t> kerf = JobLength(request.Kerf, job);
  if (!stockLength || !kerf) {
    errors << QStringLiteral("doorsketch: --%1 is finer than the job's sizes, in steps of %2.")
                  .arg(stockLength ? QStringLiteral("kerf") : QStringLiteral("stock-length"),
                       QtText(door::StepText(door::LengthFormatOf(job.Details).StepsPerUnit)))
           << Qt::endl;
    return 2;
  }
  std::size_t impossible = 0;
  for (const door::TJobDoor& door : job.Doors) {
    impossible += ReportImpossible(
        door::ImpossiblePieces(door.Spec, job.Details.Allowances, door.Construction),
        door::LengthFormatOf(job.Details), Visible(QtText(door.Reference)), request.Strict, errors);
  }
  if (impossible > 0 && request.Strict) return NothingWritten(errors);
  if (!request.Output.isEmpty()) {
    TProgressLine progress;
    const auto save = [&](const QString& name) {
      return WriteJobSheets(name, request.Format, job, progress.Progress());
    };
    if (const int status = Reported(SaveNamed(request.Output, save), request.Output, errors)) {
      return status;
    }
  }
  if (request.StockList.isEmpty()) return 0;
  std::optional<door::TStockRequest> plan;
  if (*stockLength > 0) plan = door::TStockRequest{*stockLength, *kerf};
  const auto save = [&](const QString& name) { return WriteStockList(name, job, plan); };
  return Reported(SaveNamed(request.StockList, save), request.StockList, errors);
}
