#pragma once

#include <QSettings>
#include <QString>

// The user's settings: one INI file of the program's own, the same on every
// platform (on Windows too, not the registry). A test moves it, and the
// files kept beside it, with QSettings::setPath.
QSettings UserSettings();

// The folder that file is in, for the program's other kept files.
QString UserSettingsFolder();
