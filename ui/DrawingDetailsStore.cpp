#include "DrawingDetailsStore.h"

#include <QDate>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringView>
#include <utility>

namespace {

std::string Std(const QString& text) { return text.toStdString(); }
QString Qt6String(const std::string& text) { return QString::fromStdString(text); }
QString Qt6String(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    return Std(settings.value(QLatin1String(key)).toString());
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
  settings.setValue(QStringLiteral("Job"), Qt6String(details.Job));
  settings.setValue(QStringLiteral("Customer"), Qt6String(details.Customer));
  settings.setValue(QStringLiteral("Door"), Qt6String(details.DoorRef));
  settings.setValue(QStringLiteral("DrawnBy"), Qt6String(details.DrawnBy));
  settings.setValue(QStringLiteral("Date"), Qt6String(details.Date));
  settings.setValue(QStringLiteral("Notes"), Qt6String(details.Notes));
  settings.setValue(QStringLiteral("Unit"), Qt6String(door::UnitText(details.Unit)));
  settings.setValue(QStringLiteral("Paper"), Qt6String(door::PaperName(details.Paper)));
  settings.setValue(QStringLiteral("JointAllowance"),
                    static_cast<qlonglong>(details.Allowances.Joint));
  settings.setValue(QStringLiteral("PanelAllowance"),
                    static_cast<qlonglong>(details.Allowances.Panel));
}

door::TDrawingDetails DatedToday(door::TDrawingDetails details) {
  if (details.Date.empty()) details.Date = Std(QDate::currentDate().toString(Qt::ISODate));
  return details;
}
