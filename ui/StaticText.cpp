#include "StaticText.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "ReadableColours.h"

TStaticText::TStaticText(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TStaticText::SetLinkColour(const QColor& colour) {
  LinkColour_ = colour;
  ShowLinkColour();
}

// A click is a left press and release both on the text; Qt sends the
// release here only when the press was here too.
void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}

void TStaticText::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) ShowLinkColour();
}

// The label paints no background: the window's shows through. Setting the
// text colour changes the palette again, which finds the same colour and
// stops there.
void TStaticText::ShowLinkColour() {
  if (!LinkColour_.isValid()) return;
  QPalette colours = palette();
  const QColor shown =
      ReadableLinkColour(LinkColour_, colours.color(QPalette::Active, QPalette::Link),
                         colours.color(QPalette::Active, QPalette::Window));
  if (colours.color(QPalette::Active, QPalette::WindowText) == shown) return;
  colours.setColor(QPalette::WindowText, shown);
  setPalette(colours);
}
