#include "ScaledIndicators.h"

#include <QCommonStyle>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace {

// The text's dots per inch: the font's, which follow the screen's logical
// resolution (at 192 dpi with a device pixel ratio of 2 that is 96).
double TextDpi(const QStyleOption* option, const QWidget* widget) {
  if (option && option->fontMetrics.fontDpi() > 0) return option->fontMetrics.fontDpi();
  if (widget && widget->logicalDpiY() > 0) return widget->logicalDpiY();
  return 96;
}

// Windows' indicators are 13 pixels at 96 dpi, and their outline one pixel.
int IndicatorSize(double dpi) { return qRound(13 * dpi / 96); }
int OutlineWidth(double dpi) { return std::max(1, qRound(dpi / 96)); }

bool IsIndicatorMetric(QStyle::PixelMetric metric) {
  return metric == QStyle::PM_ExclusiveIndicatorWidth ||
         metric == QStyle::PM_ExclusiveIndicatorHeight || metric == QStyle::PM_IndicatorWidth ||
         metric == QStyle::PM_IndicatorHeight;
}

bool IsIndicatorRect(QStyle::SubElement element) {
  switch (element) {
    case QStyle::SE_RadioButtonIndicator:
    case QStyle::SE_RadioButtonContents:
    case QStyle::SE_RadioButtonFocusRect:
    case QStyle::SE_RadioButtonClickRect:
    case QStyle::SE_CheckBoxIndicator:
    case QStyle::SE_CheckBoxContents:
    case QStyle::SE_CheckBoxFocusRect:
    case QStyle::SE_CheckBoxClickRect:
      return true;
    default:
      return false;
  }
}

QColor Mixed(const QColor& a, const QColor& b, double ofA) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * ofA + b.redF() * (1 - ofA)),
                          static_cast<float>(a.greenF() * ofA + b.greenF() * (1 - ofA)),
                          static_cast<float>(a.blueF() * ofA + b.blueF() * (1 - ofA)));
}

// The outline's and the mark's colour, and the fill, by state: Windows 10's
// dark grey at rest, the accent under the mouse and darker while pressed.
struct TIndicatorInk {
  QColor Outline;
  QColor Fill;
};

TIndicatorInk InkOf(const QStyleOption& option) {
  const QPalette& palette = option.palette;
  if (!(option.state & QStyle::State_Enabled)) {
    return {palette.color(QPalette::Disabled, QPalette::WindowText),
            palette.color(QPalette::Disabled, QPalette::Base)};
  }
  const QColor base = palette.color(QPalette::Base);
  if (option.state & QStyle::State_Sunken) {
    const QColor accent = palette.color(QPalette::Highlight).darker(130);
    return {accent, Mixed(palette.color(QPalette::Highlight), base, 0.2)};
  }
  if (option.state & QStyle::State_MouseOver) return {palette.color(QPalette::Highlight), base};
  return {Mixed(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.8), base};
}

// The largest square inside `rect`, centred in it.
QRectF CentredSquare(const QRect& rect) {
  const int side = std::min(rect.width(), rect.height());
  return {rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0,
          static_cast<qreal>(side), static_cast<qreal>(side)};
}

void DrawRadio(const QStyleOption& option, QPainter& painter, double dpi) {
  const TIndicatorInk ink = InkOf(option);
  const QRectF circle = CentredSquare(option.rect);
  const qreal outline = OutlineWidth(dpi);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ink.Outline, outline));
  painter.setBrush(ink.Fill);
  painter.drawEllipse(circle.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2));
  if (option.state & QStyle::State_On) {
    const qreal inset = circle.width() * 0.27;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.Outline);
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
  }
}

void DrawCheck(const QStyleOption& option, QPainter& painter, double dpi) {
  const TIndicatorInk ink = InkOf(option);
  const QRectF box = CentredSquare(option.rect);
  const qreal outline = OutlineWidth(dpi);
  painter.setPen(QPen(ink.Outline, outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(ink.Fill);
  painter.drawRect(box.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2));
  const qreal side = box.width();
  if (option.state & QStyle::State_NoChange) {
    painter.fillRect(box.adjusted(side * 0.27, side * 0.27, -side * 0.27, -side * 0.27),
                     ink.Outline);
  } else if (option.state & QStyle::State_On) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(ink.Outline, std::max(1.5, side / 9), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
    tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.72);
    tick.lineTo(box.left() + side * 0.78, box.top() + side * 0.30);
    painter.drawPath(tick);
  }
}

// Where a push button's caption may leave ink: on a line of text centred
// in the button, from the top of its capitals to the foot of its
// descenders.
QRect CaptionBand(const QPushButton& button) {
  const QFontMetrics metrics = button.fontMetrics();
  const QRect rect = button.rect();
  const int baseline = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
  return {rect.left(), baseline - metrics.capHeight(), rect.width(),
          metrics.capHeight() + metrics.descent()};
}

// The focus rectangle of a captioned button, moved out to just inside the
// button's edge where it would leave no free row between it and the
// caption: on a button one text line high it would cross the letters.
QRect FocusClearOfCaption(const QRect& focus, const QPushButton& button) {
  if (button.text().isEmpty()) return focus;
  const QRect band = CaptionBand(button);
  const QRect inside = button.rect().adjusted(1, 1, -1, -1);
  QRect clear = focus;
  if (clear.top() > band.top() - 2) clear.setTop(inside.top());
  if (clear.bottom() < band.bottom() + 2) clear.setBottom(inside.bottom());
  return clear;
}

}  // namespace

TScaledIndicatorStyle::TScaledIndicatorStyle(QStyle* platform) : QProxyStyle(platform) {}

bool TScaledIndicatorStyle::Mends(const QStyle& style) {
  const QString name = style.name();
  return name.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

int TScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const {
  if (IsIndicatorMetric(metric)) return IndicatorSize(TextDpi(option, widget));
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect TScaledIndicatorStyle::subElementRect(SubElement element, const QStyleOption* option,
                                            const QWidget* widget) const {
  // Qt's common rules place the indicator and the label by the size above;
  // the Windows styles would place them by the system's.
  auto* common = qobject_cast<QCommonStyle*>(baseStyle());
  if (IsIndicatorRect(element) && common)
    return common->QCommonStyle::subElementRect(element, option, widget);
  return QProxyStyle::subElementRect(element, option, widget);
}

QSize TScaledIndicatorStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                              const QSize& contents, const QWidget* widget) const {
  auto* common = qobject_cast<QCommonStyle*>(baseStyle());
  if ((type == CT_RadioButton || type == CT_CheckBox) && common)
    return common->QCommonStyle::sizeFromContents(type, option, contents, widget);
  return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void TScaledIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                          QPainter* painter, const QWidget* widget) const {
  if (option && painter &&
      (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)) {
    painter->save();
    if (element == PE_IndicatorRadioButton)
      DrawRadio(*option, *painter, TextDpi(option, widget));
    else
      DrawCheck(*option, *painter, TextDpi(option, widget));
    painter->restore();
    return;
  }
  const auto* button = qobject_cast<const QPushButton*>(widget);
  if (element == PE_FrameFocusRect && option && button) {
    const QRect clear = FocusClearOfCaption(option->rect, *button);
    if (const auto* given = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
      QStyleOptionFocusRect focus = *given;
      focus.rect = clear;
      QProxyStyle::drawPrimitive(element, &focus, painter, widget);
    } else {
      QStyleOption focus = *option;
      focus.rect = clear;
      QProxyStyle::drawPrimitive(element, &focus, painter, widget);
    }
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}
