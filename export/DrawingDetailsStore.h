#pragma once

#include <QString>
#include <optional>

#include "DoorSpec.h"
#include "DrawingDetails.h"

// Keeps the drawing details between runs, in an INI file (QSettings) of
// the program's own, so that every platform keeps them alike and a test
// can point the store at a file of its own. Nothing is read until asked
// for, so a window that never makes a sheet never touches the file. The
// construction is kept under [Construction] (ConstructionTexts.h names
// its keys) and the glass allowance as GlassAllowance; a file without
// them, as older runs wrote, reads as the defaults.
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

  // The door the kept door reference was given for, so a later run knows
  // whether the door it draws is that one; nothing when none is kept.
  std::optional<door::TDoorSpec> DoorOfReference() const;
  void KeepDoorOfReference(const std::optional<door::TDoorSpec>& spec) const;

 private:
  QString FileName() const;

  QString FileName_;
};
