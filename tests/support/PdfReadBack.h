#pragma once

// A PDF file read back with poppler's tools (poppler-utils), as a viewer
// shows it: its text, its words' boxes, its metadata, its page's pixels.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace doortest {

// Why a PDF cannot be read back here; empty when poppler's tools are at hand.
QString PdfReaderMissing();

QString PdfText(const QString& file);
// The text's words, in reading order.
QStringList PdfWords(const QString& file);

// A word on the first page and its box, in points from the page's top-left
// corner.
struct TPdfWord {
  QString Text;
  QRectF Box;
};
std::vector<TPdfWord> PdfWordBoxes(const QString& file);
// The first page's size in points.
QSizeF PdfPageSize(const QString& file);

// The document's title, as its information says.
QString PdfTitle(const QString& file);

// The first page at `dpi`, in grey.
QImage PdfPage(const QString& file, int dpi);

// Where a dark band starts and ends, in pixels from the page's top.
struct TDarkBand {
  int Top = 0, Bottom = 0;
};
// The dark bands down one column of the first page at `dpi`, `xPoints`
// from its left edge, top to bottom: the lines that column crosses.
std::vector<TDarkBand> PdfDarkBandsDown(const QString& file, double xPoints, int dpi);

}  // namespace doortest
