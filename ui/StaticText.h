#pragma once

#include <QLabel>

class QMouseEvent;

// A line of text that reports a left click; it takes no focus.
class TStaticText final : public QLabel {
  Q_OBJECT

 public:
  TStaticText(const QString& text, QWidget* parent);

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
