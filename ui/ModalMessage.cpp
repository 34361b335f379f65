#include "ModalMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QStyle>

namespace {

// A message box centres itself on its parent; this one goes to the middle
// of the screen. Its final size is known only once it is being shown.
class TScreenCentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
  }
};

}  // namespace

void ShowModalMessage(QWidget* owner, std::string_view text) {
  TScreenCentredMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                               QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                               QMessageBox::Ok, owner);
  box.exec();
}
