#include "WindowHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRectF>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace harness {

bool ShowActive(QWidget& window) {
  window.show();
  return QTest::qWaitForWindowActive(&window);
}

qreal OffCentre(const QWidget& window) {
  const QPointF offset =
      QRectF(window.geometry()).center() - QRectF(window.screen()->availableGeometry()).center();
  return std::max(std::abs(offset.x()), std::abs(offset.y()));
}

TMessageCloser::TMessageCloser() {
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
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  Messages.push_back(
      {box->text(), box->windowTitle(), box->buttons().size(), ok != nullptr, OffCentre(*box)});
  if (ok) {
    ok->click();
  } else {
    box->reject();
  }
}

}  // namespace harness
