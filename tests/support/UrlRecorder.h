#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace doortest {

// Stands in for the browser while it lives: receives every address of its
// scheme that the window asks the desktop to open.
class TUrlRecorder : public QObject {
  Q_OBJECT

 public:
  explicit TUrlRecorder(QString scheme = QStringLiteral("https"));
  TUrlRecorder(const TUrlRecorder&) = delete;
  TUrlRecorder& operator=(const TUrlRecorder&) = delete;
  ~TUrlRecorder() override;

  QList<QUrl> Urls;

 public slots:
  void Open(const QUrl& url);

 private:
  QString Scheme_;
};

}  // namespace doortest
