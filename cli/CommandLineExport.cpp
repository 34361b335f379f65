#include "CommandLineExport.h"

#include <QByteArray>
#include <QDir>
#include <string_view>
#include <variant>

#include "CoreText.h"
#include "JobFile.h"
#include "NamesAsGiven.h"
#include "ReadDoorSpec.h"

namespace {

int Reported(const std::optional<QString>& failure, const QString& output, QTextStream& errors) {
  if (!failure) return 0;
  errors << QStringLiteral("Could not save \u201C%1\u201D: %2.")
                .arg(QDir::toNativeSeparators(ArgumentText(output)), *failure)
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
  const auto save = [&](const QString& name) {
    return WriteJobSheets(name, request.Format, std::get<door::TJob>(contents));
  };
  return Reported(SaveNamed(request.Output, save), request.Output, errors);
}
