#include "StaticText.h"

#include <QMouseEvent>

TStaticText::TStaticText(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setFocusPolicy(Qt::NoFocus);
}

// A click is a left press and release both on the text; Qt sends the
// release here only when the press was here too.
void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}
