#include "PdfReadBack.h"

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cmath>

namespace doortest {
namespace {

QByteArray RunTool(const QString& tool, const QStringList& arguments) {
  const QString path = QStandardPaths::findExecutable(tool);
  if (path.isEmpty()) return {};
  QProcess process;
  process.start(path, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return process.readAllStandardOutput();
}

QString Info(const QString& file, const QString& field) {
  const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {file}));
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

}  // namespace

QString PdfReaderMissing() {
  for (const QString& tool :
       {QStringLiteral("pdftotext"), QStringLiteral("pdftoppm"), QStringLiteral("pdfinfo")}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      return tool + QStringLiteral(" (poppler-utils) is not installed: the PDF is not read back");
    }
  }
  return {};
}

QString PdfText(const QString& file) {
  return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
}

QStringList PdfWords(const QString& file) {
  return PdfText(file).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

std::vector<TPdfWord> PdfWordBoxes(const QString& file) {
  const QByteArray html =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  std::vector<TPdfWord> words;
  QXmlStreamReader xml(html);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("word")) continue;
    const auto at = [&](const char* name) {
      return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
    words.push_back({xml.readElementText(), box});
  }
  return words;
}

QSizeF PdfPageSize(const QString& file) {
  const QRegularExpression size(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"));
  const QRegularExpressionMatch match = size.match(Info(file, QStringLiteral("Page size")));
  return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

QString PdfTitle(const QString& file) { return Info(file, QStringLiteral("Title")); }

QImage PdfPage(const QString& file, int dpi) {
  const QString stem = file + QStringLiteral(".render");
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
           QStringLiteral("-png"), QStringLiteral("-singlefile"), file, stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

std::vector<TDarkBand> PdfDarkBandsDown(const QString& file, double xPoints, int dpi) {
  const QString stem = file + QStringLiteral(".column");
  const int x = static_cast<int>(std::lround(xPoints / 72 * dpi));
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
           QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-x"),
           QString::number(x), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
           QStringLiteral("1"), QStringLiteral("-H"), QStringLiteral("100000"), file, stem});
  const QImage column =
      QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
  std::vector<TDarkBand> bands;
  for (int y = 0; y < column.height(); ++y) {
    if (column.constScanLine(y)[0] >= 128) continue;
    if (!bands.empty() && bands.back().Bottom == y - 1) {
      bands.back().Bottom = y;
    } else {
      bands.push_back({y, y});
    }
  }
  return bands;
}

}  // namespace doortest
