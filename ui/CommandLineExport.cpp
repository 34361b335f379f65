#include "CommandLineExport.h"

#include <QByteArray>
#include <QDir>
#include <string_view>
#include <variant>

#include "JobFile.h"
#include "ReadDoorSpec.h"

namespace {

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

int Reported(const std::optional<QString>& failure, const QString& output, QTextStream& errors) {
  if (!failure) return 0;
  errors << QStringLiteral("Could not save \u201C%1\u201D: %2.")
                .arg(QDir::toNativeSeparators(output), *failure)
         << Qt::endl;
  return 1;
}

}  // namespace

int RunExport(const TExportDoor& request, QTextStream& errors) {
  // The texts as the fields would hold them, read by the fields' own rule.
  const QByteArray mullionW = request.MullionW.toUtf8();
  const QByteArray mullionHOB = request.MullionHOB.toUtf8();
  const QByteArray doorW = request.DoorW.toUtf8();
  const QByteArray doorH = request.DoorH.toUtf8();
  const door::TReadDoorSpecResult read = door::ReadDoorSpec(
      {View(mullionW), View(mullionHOB), View(doorW), View(doorH)}, request.SectionIndex,
      [&](std::string_view message) {
        errors << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()))
               << Qt::endl;
      });
  if (!read.Ok) return 1;
  return Reported(WriteDoorSheet(request.Output, request.Format, request.Details, read.Spec),
                  request.Output, errors);
}

int RunExport(const TExportJob& request, QTextStream& errors) {
  const jobfile::TJobFileContents contents = jobfile::ReadJobFile(request.JobFile);
  if (const auto* problem = std::get_if<jobfile::TJobFileProblem>(&contents)) {
    errors << problem->Text << Qt::endl;
    return 1;
  }
  return Reported(WriteJobSheets(request.Output, request.Format, std::get<door::TJob>(contents)),
                  request.Output, errors);
}
