#include "ShopDrawingPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <cmath>
#include <string>

namespace {

// The window's own typeface, sized in pixels so that one pixel is one
// point whatever the device's resolution (the painter's unit is the
// point).
QFont SheetFont(double size) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(static_cast<int>(std::lround(size)));
  return font;
}

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPointF Point(const door::TPagePoint& point) { return {point.X, point.Y}; }

Qt::Alignment Alignment(door::TAlign align) {
  switch (align) {
    case door::TAlign::Centre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case door::TAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case door::TAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

void PaintText(QPainter& painter, const door::TSheetText& text) {
  const QFont font = SheetFont(text.Size);
  painter.setFont(font);
  const double along = text.Vertical ? text.Box.H : text.Box.W;
  const double across = text.Vertical ? text.Box.W : text.Box.H;
  QString shown = Text(text.Text);
  if (text.Elide) shown = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, along);
  painter.save();
  painter.translate(text.Box.X + text.Box.W / 2, text.Box.Y + text.Box.H / 2);
  if (text.Vertical) painter.rotate(-90);
  QTextOption option(Alignment(text.Align));
  option.setWrapMode(QTextOption::NoWrap);
  painter.drawText(QRectF(-along / 2, -across / 2, along, across), shown, option);
  painter.restore();
}

QPageSize::PageSizeId PageSizeId(door::TPaper paper) {
  switch (paper) {
    case door::TPaper::A3:
      return QPageSize::A3;
    case door::TPaper::Letter:
      return QPageSize::Letter;
    case door::TPaper::A4:
      break;
  }
  return QPageSize::A4;
}

}  // namespace

QString SummaryText(const door::TDoorSummary& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.append(Text(line));
  return texts.join(u'\n');
}

door::TTextMeasure SheetTextMeasure() {
  const double size = door::kSheetTextSize;
  return {[](std::string_view text, double textSize) {
            const QString shown =
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            return QFontMetricsF(SheetFont(textSize)).horizontalAdvance(shown);
          },
          QFontMetricsF(SheetFont(size)).height() / size};
}

door::TSheet MakeSheet(const door::TDoorSpec& spec, const door::TDrawingDetails& details) {
  return door::LayoutSheet(spec, details, "Door Sketch " DOORSKETCH_VERSION, SheetTextMeasure());
}

void PaintSheet(QPainter& painter, const door::TSheet& sheet) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, sheet.Width, sheet.Height), Qt::white);
  // Outlines over a white fill, in the picture's order: the openings are
  // drawn over the white the outline left.
  painter.setPen(QPen(Qt::black, 0.8));
  painter.setBrush(Qt::white);
  for (const door::TPageRect& rect : sheet.Drawing.Rects) {
    painter.drawRect(QRectF(QPointF(rect.X1, rect.Y1), QPointF(rect.X2, rect.Y2)).normalized());
  }
  painter.setPen(QPen(Qt::black, 0.3));
  for (const door::TPageLine& line : sheet.Drawing.Lines) {
    painter.drawLine(QLineF(Point(line.A), Point(line.B)));
  }
  painter.setPen(QPen(Qt::black, 0.5));
  for (const auto* rules : {&sheet.CutList.Rules, &sheet.TitleBlock.Rules}) {
    for (const door::TPageLine& line : *rules)
      painter.drawLine(QLineF(Point(line.A), Point(line.B)));
  }
  painter.setPen(Qt::black);
  for (const auto* texts : {&sheet.Drawing.Values, &sheet.CutList.Texts, &sheet.TitleBlock.Texts}) {
    for (const door::TSheetText& text : *texts) PaintText(painter, text);
  }
  painter.restore();
}

QPageLayout SheetPageLayout(const door::TSheet& sheet) {
  return QPageLayout(QPageSize(PageSizeId(sheet.Paper)),
                     sheet.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

bool PaintSheetPage(QPagedPaintDevice& device, const door::TSheet& sheet) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter starts at the paper's corner, in the device's pixels; the
  // sheet is laid out in points.
  painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  PaintSheet(painter, sheet);
  return painter.end();
}

bool WriteSheetPdf(QIODevice& output, const door::TSheet& sheet, const QString& title) {
  QPdfWriter pdf(&output);
  pdf.setPageLayout(SheetPageLayout(sheet));
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Door Sketch"));
  return PaintSheetPage(pdf, sheet);
}

QImage SheetImage(const door::TSheet& sheet, int dpi) {
  const double perPoint = dpi / 72.0;
  QImage image(static_cast<int>(std::lround(sheet.Width * perPoint)),
               static_cast<int>(std::lround(sheet.Height * perPoint)), QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(perPoint, perPoint);
  PaintSheet(painter, sheet);
  return image;
}
