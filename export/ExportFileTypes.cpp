#include "ExportFileTypes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QStringList>

#include "CoreText.h"

namespace {

// Windows' own save dialog adds the chosen type's extension to a name
// whose extension no program there has claimed; Qt's dialog, and the
// other platforms', give the name as typed.
bool DialogAddsTheExtension(const QFileDialog& dialog) {
#ifdef Q_OS_WIN
  return !dialog.testOption(QFileDialog::DontUseNativeDialog) &&
         !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
#else
  Q_UNUSED(dialog);
  return false;
#endif
}

}  // namespace

QString ExportFileType(door::TExportFormat format) {
  switch (format) {
    case door::TExportFormat::Png:
      return QStringLiteral("PNG image (*.png)");
    case door::TExportFormat::Svg:
      return QStringLiteral("SVG drawing (*.svg)");
    case door::TExportFormat::Pdf:
      return QStringLiteral("PDF document (*.pdf)");
    case door::TExportFormat::Csv:
      return QStringLiteral("Cut list (*.csv)");
  }
  return {};
}

std::optional<door::TExportFormat> FormatOfFileType(const QString& fileType) {
  for (const door::TExportFormat format : {door::TExportFormat::Png, door::TExportFormat::Svg,
                                           door::TExportFormat::Pdf, door::TExportFormat::Csv}) {
    if (fileType == ExportFileType(format)) return format;
  }
  return std::nullopt;
}

TDialogTarget ChosenTarget(const QFileDialog& dialog) {
  const door::TExportFormat chosen =
      FormatOfFileType(dialog.selectedNameFilter()).value_or(door::TExportFormat::Pdf);
  const QStringList files = dialog.selectedFiles();
  const QString returned = files.isEmpty() ? QString() : files.constFirst();
  const QString typed = DialogAddsTheExtension(dialog)
                            ? QtText(door::NameAsTyped(CoreText(returned), chosen))
                            : returned;
  return {door::ExportTarget(CoreText(typed), chosen), typed};
}

bool NoPrinterToPrintTo() {
#ifdef Q_OS_WIN
  return QPrinterInfo::availablePrinters().isEmpty();
#else
  return false;
#endif
}
