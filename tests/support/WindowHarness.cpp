/*
 * Shows windows, reads back their pixels and compares them, and answers message boxes without a
 * user. Pictures are brought to one 32-bit format before they are compared, so that equal colours
 * give equal values. Boxes are met by a timer that also runs inside a modal box's own event loop,
 * where the code that opened the box is still waiting.
 */
#include "WindowHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRectF>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace doortest {

// Gives up after Qt Test's default timeout and returns false, so callers must check the result.
bool ShowActive(QWidget& window) {
  window.show();
  return QTest::qWaitForWindowActive(&window);
}

// The offscreen plugin of Qt 6.4 grabs only the top-left quarter of a
// window whose device pixel ratio is 2; there the child is painted afresh.
QImage ShownPixels(QWidget& window, const QWidget& child) {
  return ShownPixels(window, child, child.rect());
}

QImage ShownPixels(QWidget& window, const QWidget& child, const QRect& part) {
  // Both ways of grabbing take logical window coordinates, so the part is moved from the child's
  // to the window's first.
  const QRect area(child.mapTo(&window, part.topLeft()), part.size());
  const QPixmap shot = window.devicePixelRatioF() > 1
                           ? window.grab(area)
                           : window.screen()->grabWindow(window.winId(), area.x(), area.y(),
                                                         area.width(), area.height());
  return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

QSize DeviceSize(const QWidget& widget) {
  return (QSizeF(widget.size()) * widget.devicePixelRatioF()).toSize();
}

// The label is a member and also the panel's child. Panel is declared first, so the label is
// destroyed before it and leaves its list of children; the other way round the panel would delete
// a member.
TWrappedCaption::TWrappedCaption() : Label(QStringLiteral("Mullion height above base"), &Panel) {
  Panel.resize(600, 400);
  Label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label.setWordWrap(true);
}

void TypeFileName(QFileDialog& dialog, const QString& name) {
  dialog.selectFile(name);
  // The field is found by its object name in Qt's own dialog; where there is none, the selection
  // above is all that happens.
  if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    field->setText(name);
  }
}

qsizetype NamesOfFile(const QString& message, const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  qsizetype names = 0;
  for (qsizetype open = message.indexOf(u'\u201C'); open >= 0;
       open = message.indexOf(u'\u201C', open + 1)) {
    const qsizetype close = message.indexOf(u'\u201D', open + 1);
    if (close < 0) break;
    const QString quoted = message.mid(open + 1, close - open - 1);
    const qsizetype gap = quoted.indexOf(u'\u2026');
    const bool whole = quoted == native;
    // For /tmp/abc/door.pdf, “/tmp/…/door.pdf” counts: its head and tail fit and the tail holds
    // the full file name. “/tmp/…or.pdf” does not, as the name itself is cut. The length check
    // keeps head and tail from overlapping within the path.
    const bool elided = gap >= 0 && quoted.size() <= native.size() &&
                        native.startsWith(quoted.left(gap)) &&
                        native.endsWith(quoted.mid(gap + 1)) &&
                        quoted.mid(gap + 1).endsWith(QFileInfo(native).fileName());
    if (whole || elided) ++names;
  }
  return names;
}

QString Difference(const QImage& shown, const QImage& expected) {
  // Sizes are settled first, because the loop below reads both images at the same coordinates.
  if (shown.size() != expected.size()) {
    return QStringLiteral("size %1x%2, expected %3x%4")
        .arg(shown.width())
        .arg(shown.height())
        .arg(expected.width())
        .arg(expected.height());
  }
  qsizetype differing = 0;
  std::optional<QPoint> first;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
      ++differing;
      if (!first) first = QPoint(x, y);
    }
  }
  if (differing == 0) return {};
  return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 instead of %5")
      .arg(differing)
      .arg(first->x())
      .arg(first->y())
      .arg(shown.pixel(*first), 8, 16)
      .arg(expected.pixel(*first), 8, 16);
}

QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage Rgb32(const QImage& image) {
  QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1);
  return pixels;
}

qreal OffCentre(const QWidget& window) {
  return OffCentre(window, window.screen()->availableGeometry());
}

qreal OffCentre(const QWidget& window, const QRect& area) {
  // Worked in floating point, as QRect's centre is rounded to whole pixels: a window 101 wide at x
  // 50 in an area 200 wide from 0 is 0.5 off.
  const QPointF offset = QRectF(window.geometry()).center() - QRectF(area).center();
  return std::max(std::abs(offset.x()), std::abs(offset.y()));
}

TMessageCloser::TMessageCloser(std::function<void(QMessageBox&)> look,
                               QMessageBox::StandardButton answer)
    : Look_(std::move(look)), Answer_(answer) {
  // Every turn of the event loop, the nested one of a modal box included.
  Timer_.callOnTimeout([this] { CloseOpenMessage(); });
  Timer_.start(0);
}

QStringList TMessageCloser::Texts() const {
  QStringList texts;
  for (const TShownMessage& message : Messages) texts.append(message.Text);
  return texts;
}

std::vector<TShownMessage> TMessageCloser::Take() { return std::exchange(Messages, {}); }

void TMessageCloser::CloseOpenMessage() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // The look comes before the note is taken, so the note shows the box as the look left it.
  if (Look_) Look_(*box);
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  Messages.push_back(
      {box->text(), box->windowTitle(), box->buttons().size(), ok != nullptr, OffCentre(*box)});
  // Answered by the look: its click or key has closed the box.
  if (!box->isVisible()) return;
  if (QAbstractButton* answer = box->button(Answer_)) {
    // A click, not a plain close, so that the box reports this button to whoever opened it.
    answer->click();
  } else if (ok) {
    ok->click();
  } else {
    box->reject();
  }
}

}  // namespace doortest
