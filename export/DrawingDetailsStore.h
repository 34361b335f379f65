#pragma once

#include <QString>

#include "DrawingDetails.h"

// Keeps the drawing details between runs, in an INI file (QSettings) of
// the program's own, so that every platform keeps them alike and a test
// can point the store at a file of its own. Nothing is read until asked
// for, so a window that never makes a sheet never touches the file.
class TDrawingDetailsStore {
 public:
  // Beside the user's settings file (UserSettings.h), so that a test which
  // moves that moves this too.
  static QString DefaultFileName();

  // Empty: DefaultFileName(), worked out when first read or written, so
  // that making the window touches no settings.
  explicit TDrawingDetailsStore(QString fileName = {});

  // What was saved last; an unknown or missing value takes its default,
  // the paper the locale's (Letter where US measures are the custom, A4
  // elsewhere).
  door::TDrawingDetails Load() const;
  void Save(const door::TDrawingDetails& details) const;

 private:
  QString FileName() const;

  QString FileName_;
};
