/*
 * Sets up each test's surroundings and inspects what a save left behind. The builders of a target
 * touch no disk themselves: they return a closure that captures its names and content, and the
 * work is done when a test runs it on a folder. An empty string coming out of a closure means the
 * setting could not be made, and a wrapping closure passes it on.
 */
#include "ExportHarness.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "DrawingDetailsStore.h"

namespace doortest {

void TExportFixture::init() {
  Folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(Folder_->isValid());
  Settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(Settings_->isValid());
  // Redirects the settings objects made from here on; one that already exists would keep its old
  // place, so this precedes the look at the default file.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings_->path());
  QVERIFY(!QFile::exists(TDrawingDetailsStore::DefaultFileName()));
  QApplication::clipboard()->clear();
}

TTarget NewFile(const QString& name) {
  return [name](const QString& folder) { return folder + u'/' + name; };
}

TTarget OldFile(const QString& name, const QByteArray& content) {
  return [name, content](const QString& folder) {
    const QString file = folder + u'/' + name;
    QFile old(file);
    if (!old.open(QIODevice::WriteOnly) || old.write(content) != content.size()) return QString();
    return file;
  };
}

TTarget InReadOnlyFolder(const QString& name, const QByteArray& old) {
  return [made = OldFile(name, old)](const QString& folder) {
    const QString file = made(folder);
    if (file.isEmpty() || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner)) {
      return QString();
    }
    // The permission call can succeed and still not keep this user out, so a write is tried; if it
    // works, the probe is removed and the case given up.
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      return QString();
    }
    return file;
  };
}

TTarget NameOfAFolder(const QString& name) {
  return [name](const QString& folder) {
    const QString file = folder + u'/' + name;
    return QDir().mkdir(file) ? file : QString();
  };
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

QMap<QString, QByteArray> Contents(const QString& folder) {
  QMap<QString, QByteArray> contents;
  for (const QString& name : FilesIn(folder)) {
    QFile file(folder + u'/' + name);
    if (QFileInfo(file).isDir()) {
      contents.insert(name, QByteArrayLiteral("(a folder)"));
    } else {
      contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
  }
  return contents;
}

}  // namespace doortest
