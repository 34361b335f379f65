#include "TitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <algorithm>

int WidthForTitle(const QWidget& window) {
  QStyleOptionTitleBar bar;
  bar.initFrom(&window);
  bar.text = window.windowTitle();
  bar.icon = window.windowIcon();
  bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  bar.subControls = QStyle::SC_All;
  // Any width wider than the buttons: what is not the label is the rest.
  constexpr int kProbeWidth = 10000;
  const QStyle& style = *window.style();
  bar.rect = QRect(0, 0, kProbeWidth, style.pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window));
  const QRect label =
      style.subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &window);
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  // Centred, as many title bars draw it: the room the buttons take on the
  // right is needed on the left too.
  const int beside = std::max(label.left(), kProbeWidth - 1 - label.right());
  return QFontMetrics(font).horizontalAdvance(bar.text) + 2 * beside;
}
