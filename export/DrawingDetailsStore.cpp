/*
 * Reads and writes the drawing details, and the door their reference belongs to, as text in an INI
 * file. Each call opens its own QSettings on the file, and nothing is held between calls but the
 * file name. Load() and Save() go through the same key functions, so a changed key loses what
 * earlier runs kept under it.
 */
#include "DrawingDetailsStore.h"

#include <QSettings>
#include <QStringList>
#include <QStringView>
#include <array>
#include <utility>

#include "ConstructionTexts.h"
#include "CoreText.h"
#include "DetailTexts.h"
#include "LocalePaper.h"
#include "UserSettings.h"

namespace {

// The name must not be empty, as its first character is written to.
QString Capitalised(std::string_view name) {
  QString key = QtText(name);
  key[0] = key[0].toUpper();
  return key;
}

// The details' names with a capital: Job, DrawnBy, JointAllowance ...
QString SettingsKey(door::TDetailField field) { return Capitalised(door::DetailName(field)); }
// The slash puts the key in a group, a section of its own in the INI file.
QString SettingsKey(door::TConstructionField field) {
  return QStringLiteral("Construction/") + Capitalised(door::ConstructionName(field));
}
const QString kGlassKey = Capitalised(door::kGlassAllowanceName);
// Height, width, sections, mullion height and mullion width.
const QString kDoorOfReferenceKey = QStringLiteral("DoorOfReference");

// The kept text of a key, or nothing where the file has none.
std::optional<std::string> Kept(const QSettings& settings, const QString& key) {
  // A key kept with an empty value still counts as kept and gives an empty string, not nothing.
  if (!settings.contains(key)) return std::nullopt;
  return CoreText(settings.value(key).toString());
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
  // Set before the read, so the locale's paper is what a missing or unknown one falls back to.
  start.Paper = LocalePaper();
  // A value that is no value of its field keeps the default.
  door::TDrawingDetails details =
      door::ReadDetails(
          [&](door::TDetailField field) { return Kept(settings, SettingsKey(field)); }, start)
          .Details;
  details.Construction = door::ReadConstruction(
      [&](door::TConstructionField field) { return Kept(settings, SettingsKey(field)); });
  // A missing key leaves the allowance as it is; a text that does not read sets it to 0.
  if (const auto glass = Kept(settings, kGlassKey)) {
    details.Allowances.Glass = door::GlassAllowanceOfText(*glass).value_or(0);
  }
  return details;
}

// Leaves the door of reference alone; KeepDoorOfReference() writes that.
void TDrawingDetailsStore::Save(const door::TDrawingDetails& details) const {
  QSettings settings(FileName(), QSettings::IniFormat);
  for (const door::TDetailField field : door::kDetailFields) {
    settings.setValue(SettingsKey(field), QtText(door::DetailText(details, field)));
  }
  for (const door::TConstructionField field : door::kConstructionFields) {
    settings.setValue(SettingsKey(field),
                      QtText(door::ConstructionText(details.Construction, field)));
  }
  settings.setValue(kGlassKey, QString::number(details.Allowances.Glass));
}

std::optional<door::TDoorSpec> TDrawingDetailsStore::DoorOfReference() const {
  const QSettings settings(FileName(), QSettings::IniFormat);
  // A missing key gives an empty string, which splits into one empty part, so the count refuses
  // it. "2100,900,2,1000,90" gives DoorH 2100, DoorW 900, Frames 2, MullionHOB 1000 and MullionW
  // 90; with "x" for one of the five, nothing is returned.
  const QStringList numbers = settings.value(kDoorOfReferenceKey).toString().split(u',');
  if (numbers.size() != 5) return std::nullopt;
  std::array<std::int32_t, 5> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    bool ok = false;
    values[i] = numbers[static_cast<qsizetype>(i)].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return door::TDoorSpec{.DoorH = values[0],
                         .DoorW = values[1],
                         .Frames = values[2],
                         .MullionHOB = values[3],
                         .MullionW = values[4]};
}

void TDrawingDetailsStore::KeepDoorOfReference(const std::optional<door::TDoorSpec>& spec) const {
  QSettings settings(FileName(), QSettings::IniFormat);
  if (!spec) {
    settings.remove(kDoorOfReferenceKey);
    return;
  }
  // The order must match the one DoorOfReference() reads by position.
  settings.setValue(kDoorOfReferenceKey, QStringLiteral("%1,%2,%3,%4,%5")
                                             .arg(spec->DoorH)
                                             .arg(spec->DoorW)
                                             .arg(spec->Frames)
                                             .arg(spec->MullionHOB)
                                             .arg(spec->MullionW));
}
