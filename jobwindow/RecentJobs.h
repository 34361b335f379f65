#pragma once

#include <QString>
#include <QStringList>

// The job files opened or saved last, newest first, kept between runs in
// the user's settings (an INI file on every platform, so that a test can
// point it at a folder of its own with QSettings::setPath).
namespace recentjobs {

inline constexpr qsizetype kKept = 8;

QStringList List();
// Puts `fileName` first, once.
void Add(const QString& fileName);
// Takes a file that could not be opened off the list.
void Remove(const QString& fileName);

}  // namespace recentjobs
