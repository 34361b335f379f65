#pragma once

// What the tests and benchmarks that drive the real window share: showing
// it, and answering its message boxes as a user would.

#include <QColor>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

namespace doortest {

// Shows a window and waits until it has the focus; whether it got it.
bool ShowActive(QWidget& window);

// A child of a window as the window has put it on the screen, in device
// pixels: what was painted and flushed, not the bitmap behind it. All of
// the child, or a part of it (in its own coordinates).
QImage ShownPixels(QWidget& window, const QWidget& child);
QImage ShownPixels(QWidget& window, const QWidget& child, const QRect& part);

// A widget's size in device pixels.
QSize DeviceSize(const QWidget& widget);

// An image of one colour.
QImage Filled(QSize size, QColor colour);

// Empty when the images match pixel for pixel; otherwise how many pixels
// differ and where the first is.
QString Difference(const QImage& shown, const QImage& expected);

// How far a window's middle lies from its screen's, or from a rectangle's,
// along the worse axis.
qreal OffCentre(const QWidget& window);
qreal OffCentre(const QWidget& window, const QRect& area);

// How many of a message's quoted names (“…”) name the file: the whole
// path, or the path with its middle given way to "…", as a box does where
// the whole would not fit on its line (which depends on the fonts and the
// screen).
qsizetype NamesOfFile(const QString& message, const QString& path);

struct TShownMessage {
  QString Text;
  QString Title;
  qsizetype Buttons;
  bool HasOk;  // among them an OK button
  qreal OffCentre;
};

// Answers every modal message box that comes up while it lives, with
// `answer` where the box has that button, else with its OK button (or,
// lacking one, as Escape would), and notes what it saw; `look`, when
// given, sees each box before it is answered.
class TMessageCloser {
 public:
  explicit TMessageCloser(std::function<void(const QMessageBox&)> look = {},
                          QMessageBox::StandardButton answer = QMessageBox::NoButton);
  TMessageCloser(const TMessageCloser&) = delete;
  TMessageCloser& operator=(const TMessageCloser&) = delete;

  QStringList Texts() const;
  // What was seen so far; from then on the list starts afresh.
  std::vector<TShownMessage> Take();

  std::vector<TShownMessage> Messages;

 private:
  void CloseOpenMessage();
  std::function<void(const QMessageBox&)> Look_;
  QMessageBox::StandardButton Answer_;
  QTimer Timer_;
};

}  // namespace doortest
