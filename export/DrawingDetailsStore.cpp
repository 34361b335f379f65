#include "DrawingDetailsStore.h"

#include <QSettings>
#include <QStringView>
#include <utility>

#include "CoreText.h"
#include "DetailTexts.h"
#include "LocalePaper.h"
#include "UserSettings.h"

namespace {

// The details' names with a capital: Job, DrawnBy, JointAllowance ...
QString SettingsKey(door::TDetailField field) {
  QString key = QtText(door::DetailName(field));
  key[0] = key[0].toUpper();
  return key;
}

}  // namespace

QString TDrawingDetailsStore::DefaultFileName() {
  return UserSettingsFolder() + QStringLiteral("/drawing-details.ini");
}

TDrawingDetailsStore::TDrawingDetailsStore(QString fileName) : FileName_(std::move(fileName)) {}

QString TDrawingDetailsStore::FileName() const {
  return FileName_.isEmpty() ? DefaultFileName() : FileName_;
}

door::TDrawingDetails TDrawingDetailsStore::Load() const {
  const QSettings settings(FileName(), QSettings::IniFormat);
  door::TDrawingDetails start;
  start.Paper = LocalePaper();
  // A value that is no value of its field keeps the default.
  return door::ReadDetails(
             [&](door::TDetailField field) -> std::optional<std::string> {
               const QString key = SettingsKey(field);
               if (!settings.contains(key)) return std::nullopt;
               return CoreText(settings.value(key).toString());
             },
             start)
      .Details;
}

void TDrawingDetailsStore::Save(const door::TDrawingDetails& details) const {
  QSettings settings(FileName(), QSettings::IniFormat);
  for (const door::TDetailField field : door::kDetailFields) {
    settings.setValue(SettingsKey(field), QtText(door::DetailText(details, field)));
  }
}

