#include "ExportFileTypes.h"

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
