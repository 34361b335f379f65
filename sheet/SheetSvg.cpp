#include "SheetSvg.h"

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>
#include <cmath>

#include "CoreText.h"
#include "SheetPainter.h"

namespace {

// XML 1.0 allows no control character but tab, line feed and carriage
// return, nor U+FFFE and U+FFFF; the generator writes them as they come,
// and readers then refuse the whole file. They are left out of its texts
// (a job name typed with one, say), as they draw nothing anyway.
QString XmlText(QString text) {
  text.removeIf([](QChar c) {
    const char16_t code = c.unicode();
    return (code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r') || code == 0xFFFE ||
           code == 0xFFFF;
  });
  return text;
}

door::TSheet WithXmlTexts(door::TSheet sheet) {
  for (auto* texts : {&sheet.Drawing.Values, &sheet.CutList.Texts, &sheet.TitleBlock.Texts}) {
    for (door::TSheetText& text : *texts) text.Text = CoreText(XmlText(QtText(text.Text)));
  }
  return sheet;
}

}  // namespace

std::optional<QString> WriteSheetSvg(QIODevice& output, const door::TSheet& drawn,
                                     const QString& title, const QString& description) {
  const door::TSheet sheet = WithXmlTexts(drawn);
  // Tenths of a millimetre: the generator's size is in whole units.
  constexpr int kUnitsPerInch = 254;
  const double perPoint = kUnitsPerInch / 72.0;
  const QSize page(static_cast<int>(std::lround(sheet.Width * perPoint)),
                   static_cast<int>(std::lround(sheet.Height * perPoint)));
  QSvgGenerator svg;
  svg.setOutputDevice(&output);
  svg.setResolution(kUnitsPerInch);
  svg.setSize(page);
  svg.setViewBox(QRect(QPoint(0, 0), page));
  svg.setTitle(XmlText(title));
  svg.setDescription(XmlText(description));
  QPainter painter;
  if (!painter.begin(&svg)) return QStringLiteral("the drawing could not be made");
  painter.scale(perPoint, perPoint);
  PaintSheet(painter, sheet);
  if (!painter.end()) return QStringLiteral("the drawing could not be made");
  return std::nullopt;
}
