#include "SaveChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "CoreText.h"
#include "UserSettings.h"

namespace {

using door::TExportFormat;

const QString kFolderKey = QStringLiteral("SaveAs/Folder");
const QString kTypeKey = QStringLiteral("SaveAs/Type");

QString ExtensionOf(TExportFormat format) { return QtText(door::ExportExtension(format)); }

QString FirstFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

TSaveChoice LastSaveChoice() {
  const QSettings settings = UserSettings();
  TSaveChoice choice{FirstFolder()};
  const QString folder = settings.value(kFolderKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) choice.Folder = folder;
  const QString type = settings.value(kTypeKey).toString();
  for (const TExportFormat format : door::kAllExportFormats) {
    if (type == ExtensionOf(format)) choice.Format = format;
  }
  return choice;
}

void KeepSaveChoice(const TSaveChoice& choice) {
  QSettings settings = UserSettings();
  settings.setValue(kFolderKey, choice.Folder);
  settings.setValue(kTypeKey, ExtensionOf(choice.Format));
}
