/*
 * Makes a new QSettings on each call, constructed straight in the caller, since the type cannot be
 * copied.
 */
#include "UserSettings.h"

#include <QFileInfo>

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("doorsketch"),
                   QStringLiteral("doorsketch"));
}

QString UserSettingsFolder() { return QFileInfo(UserSettings().fileName()).absolutePath(); }
