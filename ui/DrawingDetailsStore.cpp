#include "DrawingDetailsStore.h"

#include <QDate>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringView>
#include <utility>

#include "CoreText.h"

namespace {

door::TPaper LocalePaper() {
  return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? door::TPaper::Letter
                                                                    : door::TPaper::A4;
}

}  // namespace

QString TDrawingDetailsStore::DefaultFileName() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
         QStringLiteral("/drawing-details.ini");
}

TDrawingDetailsStore::TDrawingDetailsStore(QString fileName) : FileName_(std::move(fileName)) {}

door::TDrawingDetails TDrawingDetailsStore::Load() const {
  const QSettings settings(FileName_, QSettings::IniFormat);
  const auto text = [&](const char* key) {
    return CoreText(settings.value(QLatin1String(key)).toString());
  };
  door::TDrawingDetails details;
  details.Job = text("Job");
  details.Customer = text("Customer");
  details.DoorRef = text("Door");
  details.DrawnBy = text("DrawnBy");
  details.Date = text("Date");
  details.Notes = text("Notes");
  details.Unit = door::UnitOfText(text("Unit")).value_or(door::TUnit::None);
  details.Paper = door::PaperOfName(text("Paper")).value_or(LocalePaper());
  // Whole non-negative numbers a field can hold; anything else is 0.
  const auto allowance = [&](const char* key) -> std::int64_t {
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok && value >= 0 ? value : 0;
  };
  details.Allowances = {.Joint = allowance("JointAllowance"), .Panel = allowance("PanelAllowance")};
  return details;
}

void TDrawingDetailsStore::Save(const door::TDrawingDetails& details) const {
  QSettings settings(FileName_, QSettings::IniFormat);
  settings.setValue(QStringLiteral("Job"), QtText(details.Job));
  settings.setValue(QStringLiteral("Customer"), QtText(details.Customer));
  settings.setValue(QStringLiteral("Door"), QtText(details.DoorRef));
  settings.setValue(QStringLiteral("DrawnBy"), QtText(details.DrawnBy));
  settings.setValue(QStringLiteral("Date"), QtText(details.Date));
  settings.setValue(QStringLiteral("Notes"), QtText(details.Notes));
  settings.setValue(QStringLiteral("Unit"), QtText(door::UnitText(details.Unit)));
  settings.setValue(QStringLiteral("Paper"), QtText(door::PaperName(details.Paper)));
  settings.setValue(QStringLiteral("JointAllowance"),
                    static_cast<qlonglong>(details.Allowances.Joint));
  settings.setValue(QStringLiteral("PanelAllowance"),
                    static_cast<qlonglong>(details.Allowances.Panel));
}

door::TDrawingDetails DatedToday(door::TDrawingDetails details) {
  if (details.Date.empty()) details.Date = CoreText(QDate::currentDate().toString(Qt::ISODate));
  return details;
}
