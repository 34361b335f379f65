#include "ModalMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QStyle>

#include "CoreText.h"
#include "TitleBar.h"

namespace {

// A message box centres itself on its parent; this one goes to the middle
// of the screen, and is at least as wide as a title bar needs to show its
// whole title. QMessageBox sizes itself when it is shown and again on each
// layout request, so both are followed by widening and centring.
class TScreenCentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible()) FitAndCentre();
    return handled;
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    FitAndCentre();
  }

 private:
  void FitAndCentre() {
    const int titleWidth = WidthForTitle(*this);
    if (width() < titleWidth) {
      setFixedWidth(titleWidth);
      // As QMessageBox does once sized: a pending layout request would
      // size it again, narrower.
      QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
  }
};

}  // namespace

void ShowModalMessage(QWidget* owner, const QString& text) {
  // Only a title and a close button: a message is answered, not put away,
  // and a window manager that minimises a transient window takes its
  // owner with it.
  TScreenCentredMessageBox box(
      QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, owner,
      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  box.exec();
}

void ShowModalMessage(QWidget* owner, std::string_view text) {
  ShowModalMessage(owner, QtText(text));
}
