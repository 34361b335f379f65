#include "TitleBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRect>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <algorithm>

QRect TitleBarLabel(const QWidget& window, int width) {
  QStyleOptionTitleBar bar;
  bar.initFrom(&window);
  bar.text = window.windowTitle();
  bar.icon = window.windowIcon();
  bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  bar.subControls = QStyle::SC_All;
  const QStyle& style = *window.style();
  bar.rect = QRect(0, 0, width, style.pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window));
  return style.subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &window);
}

int TitleTextWidth(const QWidget& window) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window.windowTitle());
}

int WidthForTitle(const QWidget& window) {
  // Any width wider than the buttons: what is not the label is theirs.
  constexpr int kProbeWidth = 10000;
  const QRect label = TitleBarLabel(window, kProbeWidth);
  // Centred, the title needs as much room on either side as the wider of
  // the two takes.
  const int beside = std::max(label.left(), kProbeWidth - 1 - label.right());
  return TitleTextWidth(window) + 2 * beside;
}
