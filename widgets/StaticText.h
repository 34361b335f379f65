#pragma once

#include <QColor>
#include <QLabel>

class QEvent;
class QMouseEvent;

// A line of text that reports a left click; it takes no focus. On the
// accessibility bus it is a link with a press action, so a screen reader
// can do what the click does.
class TStaticText final : public QLabel {
  Q_OBJECT

 public:
  TStaticText(const QString& text, QWidget* parent);

  // Shows the text in `colour` wherever that reads against the window
  // behind it, and in a readable link colour elsewhere (ReadableLinkColour),
  // again each time the desktop's palette changes.
  void SetLinkColour(const QColor& colour);

  // What a click does, for those who cannot click.
  void Press() { emit Clicked(); }

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowLinkColour();

  QColor LinkColour_;
};
