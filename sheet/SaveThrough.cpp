/*
 * Runs the writer on a temporary file that takes the target's name only at commit, so leaving
 * before that keeps the old file.
 */
#include "SaveThrough.h"

#include <QSaveFile>

std::optional<QString> SaveThrough(const QString& fileName,
                                   const std::function<std::optional<QString>(QSaveFile&)>& write) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const std::optional<QString> failure = write(file);
  // The flush runs only when the writer reported no failure; the file's own error is then
  // preferred to the writer's.
  if (failure || !file.flush() || file.error() != QFileDevice::NoError) {
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                           : failure                            ? *failure
                                                                : QStringLiteral("unknown error");
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}
