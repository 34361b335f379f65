#include "DrawingDetailsDialog.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Bounds.h"
#include "CoreText.h"

namespace {

// The bound the job file and the command line keep too.
constexpr int kLargestAllowance = static_cast<int>(door::kMaxAllowance);

QLineEdit* Field(QWidget* parent, const char* name, const std::string& text,
                 std::size_t maxChars = door::kMaxLineTextChars) {
  auto* field = new QLineEdit(QtText(text), parent);
  field->setObjectName(QLatin1String(name));
  field->setMaxLength(static_cast<int>(maxChars));
  return field;
}

QSpinBox* Allowance(QWidget* parent, const char* name, std::int64_t value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setRange(0, kLargestAllowance);
  box->setValue(static_cast<int>(std::min<std::int64_t>(value, kLargestAllowance)));
  return box;
}

}  // namespace

TDrawingDetailsDialog::TDrawingDetailsDialog(QWidget* parent, const door::TDrawingDetails& details,
                                             TOf of)
    : QDialog(parent),
      JobEdt(Field(this, "JobEdt", details.Job)),
      CustomerEdt(Field(this, "CustomerEdt", details.Customer)),
      DoorEdt(Field(this, "DoorEdt", details.DoorRef)),
      DrawnByEdt(Field(this, "DrawnByEdt", details.DrawnBy)),
      DateEdt(Field(this, "DateEdt", details.Date)),
      UnitBox(new QComboBox(this)),
      JointAllowanceBox(Allowance(this, "JointAllowanceBox", details.Allowances.Joint)),
      PanelAllowanceBox(Allowance(this, "PanelAllowanceBox", details.Allowances.Panel)),
      PaperBox(new QComboBox(this)),
      NotesEdt(Field(this, "NotesEdt", details.Notes, door::kMaxNotesChars)) {
  setWindowTitle(of == TOf::Job ? QStringLiteral("Job Details")
                                : QStringLiteral("Drawing Details"));
  setObjectName(QStringLiteral("DrawingDetailsDialog"));
  DateEdt->setPlaceholderText(QDate::currentDate().toString(Qt::ISODate));
  UnitBox->setObjectName(QStringLiteral("UnitBox"));
  for (const door::TUnit unit : door::kAllUnits) {
    const std::string_view text = door::UnitText(unit);
    UnitBox->addItem(text.empty() ? QStringLiteral("none") : QtText(text));
    if (unit == details.Unit) UnitBox->setCurrentIndex(UnitBox->count() - 1);
  }
  PaperBox->setObjectName(QStringLiteral("PaperBox"));
  for (const door::TPaper paper : door::kAllPapers) {
    PaperBox->addItem(QtText(door::PaperName(paper)));
    if (paper == details.Paper) PaperBox->setCurrentIndex(PaperBox->count() - 1);
  }

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Job:"), JobEdt);
  form->addRow(QStringLiteral("&Customer:"), CustomerEdt);
  form->addRow(QStringLiteral("&Door:"), DoorEdt);
  form->setRowVisible(DoorEdt, of == TOf::Door);
  form->addRow(QStringLiteral("Drawn &by:"), DrawnByEdt);
  form->addRow(QStringLiteral("D&ate:"), DateEdt);
  form->addRow(QStringLiteral("&Unit:"), UnitBox);
  form->addRow(QStringLiteral("Joint a&llowance:"), JointAllowanceBox);
  form->addRow(QStringLiteral("&Panel allowance:"), PanelAllowanceBox);
  form->addRow(QStringLiteral("Pape&r:"), PaperBox);
  form->addRow(QStringLiteral("&Notes:"), NotesEdt);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

door::TDrawingDetails TDrawingDetailsDialog::Details() const {
  const auto text = [](const QLineEdit* field) { return CoreText(field->text().trimmed()); };
  door::TDrawingDetails details;
  details.Job = text(JobEdt);
  details.Customer = text(CustomerEdt);
  details.DoorRef = text(DoorEdt);
  details.DrawnBy = text(DrawnByEdt);
  details.Date = text(DateEdt);
  details.Notes = text(NotesEdt);
  details.Unit = door::kAllUnits[static_cast<std::size_t>(std::max(0, UnitBox->currentIndex()))];
  details.Paper = door::kAllPapers[static_cast<std::size_t>(std::max(0, PaperBox->currentIndex()))];
  details.Allowances = {.Joint = JointAllowanceBox->value(), .Panel = PanelAllowanceBox->value()};
  return details;
}
