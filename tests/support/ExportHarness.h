#pragma once

// What the tests of taking the door away share: a fresh folder to save
// into and one for the settings before each test, the file a save is to
// meet there, what a folder then holds, and their main().

#include <QApplication>
#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "Application.h"

namespace doortest {

// What every test of taking the door away starts from: a fresh, empty
// folder to save into, a settings folder of its own, so that it starts as
// a first run and touches none of the user's own settings, and an empty
// clipboard. A test class derives from it.
class TExportFixture : public QObject {
  Q_OBJECT

 private slots:
  void init();

 protected:
  std::unique_ptr<QTemporaryDir> Folder_;
  std::unique_ptr<QTemporaryDir> Settings_;
};

// Readies a save's folder: makes what must be there beforehand and returns
// the file the save is to write, or nothing where this user cannot be
// kept from writing it.
using TTarget = std::function<QString(const QString& folder)>;

TTarget NewFile(const QString& name);
// A file there already, holding `content`.
TTarget OldFile(const QString& name, const QByteArray& content);
// An old file in a folder this user may not write into. Root may write
// into it all the same, and on Windows a folder's read-only attribute
// stops nobody.
TTarget InReadOnlyFolder(const QString& name, const QByteArray& old);
// A name a folder has.
TTarget NameOfAFolder(const QString& name);

// The names in a folder, hidden ones and folders included.
QStringList FilesIn(const QString& folder);
// Each name in a folder with what its file holds, or that it is a folder.
QMap<QString, QByteArray> Contents(const QString& folder);

// Runs the test object Test in the program's application, the drawing
// details in Qt's test folder, never the user's settings, and with Qt's own
// file dialog, which a test can fill in and answer (where the platform has
// a native one, Windows, the program shows that instead). Where `child`
// is given and returns a code, this process is a test's child: that code
// is returned and no test runs.
template <typename Test>
int ExportTestMain(int argc, char* argv[],
                   const std::function<std::optional<int>(int, char*[])>& child = {}) {
  QStandardPaths::setTestModeEnabled(true);
  TApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  if (child) {
    if (const std::optional<int> code = child(argc, argv)) return *code;
  }
  Test test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace doortest

Q_DECLARE_METATYPE(doortest::TTarget)
