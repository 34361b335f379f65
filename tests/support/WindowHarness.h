#pragma once

// What the tests and benchmarks that drive the real window share: showing
// it, and answering its message boxes and dialogs as a user would.

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QFileDialog;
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

// Pixels alone, whatever device pixel ratio the image was made for.
QImage Rgb32(const QImage& image);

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

// Types `name` into a file dialog's name field, as a user does, after
// selecting it: the name field holds what the dialog gives on Accept,
// whatever its listing of a folder, still loading, selects meanwhile.
void TypeFileName(QFileDialog& dialog, const QString& name);

// "Mullion height above base", the caption that wraps on the form, on a
// panel of its own: left and top aligned and wrapping, as the form sets it;
// where it stands is the test's.
struct TWrappedCaption {
  TWrappedCaption();
  QWidget Panel;
  QLabel Label;
};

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
// given, sees each box before it is answered, and may answer it itself (a
// key, a button of its own), which closes it.
class TMessageCloser {
 public:
  explicit TMessageCloser(std::function<void(QMessageBox&)> look = {},
                          QMessageBox::StandardButton answer = QMessageBox::NoButton);
  TMessageCloser(const TMessageCloser&) = delete;
  TMessageCloser& operator=(const TMessageCloser&) = delete;

  QStringList Texts() const;
  // What was seen so far; from then on the list starts afresh.
  std::vector<TShownMessage> Take();

  std::vector<TShownMessage> Messages;

 private:
  void CloseOpenMessage();
  std::function<void(QMessageBox&)> Look_;
  QMessageBox::StandardButton Answer_;
  QTimer Timer_;
};

// Hands the first modal dialog of type T, other than a message box, that
// comes up while this lives to `handle`, and each later showing to Again,
// or cancels it where Again is not set, so that a dialog shown again does
// not wait for a user; the message boxes on the way are answered as a
// TMessageCloser with `answer` and `look` answers them, and their texts
// kept.
template <typename T>
class TModalHandler {
 public:
  explicit TModalHandler(std::function<void(T&)> handle = {},
                         QMessageBox::StandardButton answer = QMessageBox::NoButton,
                         std::function<void(QMessageBox&)> look = {})
      : Handle_(std::move(handle)), Messages_(std::move(look), answer) {
    Timer_.callOnTimeout([this] { Poll(); });
    Timer_.start(5);
  }
  TModalHandler(const TModalHandler&) = delete;
  TModalHandler& operator=(const TModalHandler&) = delete;

  std::function<void(T&)> Again;
  int Shown = 0;  // how often the dialog came up
  bool Handled() const { return Shown > 0; }
  QStringList Messages() const { return Messages_.Texts(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* wanted = qobject_cast<T*>(modal);
    if (!wanted || !wanted->isVisible() || qobject_cast<QMessageBox*>(modal) || wanted == Seen_)
      return;
    Seen_ = wanted;
    // Shown again once it has finished, the same dialog counts anew.
    QObject::connect(
        wanted, &QDialog::finished, &Timer_, [this] { Seen_ = nullptr; }, Qt::SingleShotConnection);
    if (++Shown == 1) {
      if (Handle_) Handle_(*wanted);
    } else if (Again) {
      Again(*wanted);
    } else {
      QMetaObject::invokeMethod(wanted, &QDialog::reject);
    }
  }
  std::function<void(T&)> Handle_;
  QPointer<QWidget> Seen_;
  TMessageCloser Messages_;
  QTimer Timer_;
};

}  // namespace doortest
