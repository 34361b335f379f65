/*
 * Each change reads the whole list from the settings, edits it and writes it back, so nothing is
 * cached between calls.
 */
#include "RecentJobs.h"

#include <QFileInfo>
#include <QSettings>

#include "UserSettings.h"

namespace recentjobs {
namespace {

const QString kKey = QStringLiteral("jobs/recent");

void Store(QStringList list) {
  if (list.size() > kKept) list.resize(kKept);
  UserSettings().setValue(kKey, list);
}

}  // namespace

QStringList List() { return UserSettings().value(kKey).toStringList(); }

void Add(const QString& fileName) {
  const QString path = QFileInfo(fileName).absoluteFilePath();
  QStringList list = List();
  // Removed before it is prepended, so a file opened again moves to the front instead of standing
  // twice.
  list.removeAll(path);
  list.prepend(path);
  Store(list);
}

void Remove(const QString& fileName) {
  QStringList list = List();
  list.removeAll(QFileInfo(fileName).absoluteFilePath());
  Store(list);
}

}  // namespace recentjobs
