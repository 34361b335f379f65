#include "StaticText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "ReadableColours.h"

namespace {

// A label's own accessible interface offers no action; this one offers the
// press, and no focus, as the bar takes none.
class TStaticTextAccessible final : public QAccessibleWidget {
 public:
  explicit TStaticTextAccessible(TStaticText* text) : QAccessibleWidget(text, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && own.isEmpty()) return Bar().text();
    return own;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) Bar().Press();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TStaticText& Bar() const { return *static_cast<TStaticText*>(widget()); }
};

QAccessibleInterface* StaticTextAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("TStaticText")) return nullptr;
  auto* text = qobject_cast<TStaticText*>(object);
  return text ? new TStaticTextAccessible(text) : nullptr;
}

}  // namespace

TStaticText::TStaticText(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setFocusPolicy(Qt::NoFocus);
  static const bool installed = [] {
    QAccessible::installFactory(StaticTextAccessible);
    return true;
  }();
  Q_UNUSED(installed);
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
