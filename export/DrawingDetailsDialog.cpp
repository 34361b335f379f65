/*
 * Shows the drawing details on two tabs and gives back an edited copy. The constructor fills the
 * widgets from the details it is given and adds the allowance rows to the construction page's
 * form. OK runs that page's Check() before it closes the dialog. Details() then starts from the
 * details kept at the start, overwrites what the widgets hold and takes the construction from the
 * page, so it belongs after an accepted OK.
 */
#include "DrawingDetailsDialog.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "Bounds.h"
#include "ConstructionDialog.h"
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

// A glass may be given a clearance, a negative allowance; the others not.
QSpinBox* Allowance(QWidget* parent, const char* name, std::int64_t value, int least = 0) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  // The range comes before the value: a new spin box stops at 99, so a value of 120 set first
  // would be cut to 99.
  box->setRange(least, kLargestAllowance);
  // Clamped while still 64 bits wide, as narrowing first could turn a huge number into a small
  // one: 4294967301 would become 5. With a least of 0, -3 shows as 0.
  box->setValue(static_cast<int>(std::clamp<std::int64_t>(value, least, kLargestAllowance)));
  // The box takes nothing beyond its range, so it says what that is.
  box->setToolTip(QStringLiteral("A whole number from %1 to %2").arg(least).arg(kLargestAllowance));
  return box;
}

}  // namespace

// Pages is made before ConstructionPage, which takes it as its parent; members are initialised in
// the order the header declares them, so that order matters there.
TDrawingDetailsDialog::TDrawingDetailsDialog(QWidget* parent, const door::TDrawingDetails& details,
                                             TOf of)
    : QDialog(parent),
      Start_(details),
      Pages(new QTabWidget(this)),
      ConstructionPage(new TConstructionPage(Pages, details.Construction)),
      JobEdt(Field(this, "JobEdt", details.Job)),
      CustomerEdt(Field(this, "CustomerEdt", details.Customer)),
      DoorEdt(Field(this, "DoorEdt", details.DoorRef)),
      DrawnByEdt(Field(this, "DrawnByEdt", details.DrawnBy)),
      DateEdt(Field(this, "DateEdt", details.Date)),
      UnitBox(new QComboBox(this)),
      JointAllowanceBox(Allowance(this, "JointAllowanceBox", details.Allowances.Joint)),
      PanelAllowanceBox(Allowance(this, "PanelAllowanceBox", details.Allowances.Panel)),
      GlassAllowanceBox(
          Allowance(this, "GlassAllowanceBox", details.Allowances.Glass, -kLargestAllowance)),
      PaperBox(new QComboBox(this)),
      NotesEdt(Field(this, "NotesEdt", details.Notes, door::kMaxNotesChars)) {
  setWindowTitle(of == TOf::Job ? QStringLiteral("Job Details")
                                : QStringLiteral("Drawing Details"));
  setObjectName(QStringLiteral("DrawingDetailsDialog"));
  // Only a hint: the field's text stays empty, and Details() then gives an empty date, not
  // today's.
  DateEdt->setPlaceholderText(QDate::currentDate().toString(Qt::ISODate));
  UnitBox->setObjectName(QStringLiteral("UnitBox"));
  for (const door::TUnit unit : door::kAllUnits) {
    const std::string_view text = door::UnitText(unit);
    UnitBox->addItem(text.empty() ? QStringLiteral("none") : QtText(text));
    // The item just added is the last, so the third unit gets index 2. Items stand in the order of
    // kAllUnits, which lets Details() turn the index back into a unit.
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
  // The row is hidden, not left out: DoorEdt still holds the reference, so Details() gives it back
  // for a job too. The row has to be in the form before it can be hidden.
  form->setRowVisible(DoorEdt, of == TOf::Door);
  form->addRow(QStringLiteral("Drawn &by:"), DrawnByEdt);
  form->addRow(QStringLiteral("D&ate:"), DateEdt);
  form->addRow(QStringLiteral("&Unit:"), UnitBox);
  form->addRow(QStringLiteral("Pape&r:"), PaperBox);
  form->addRow(QStringLiteral("&Notes:"), NotesEdt);
  auto* sheet = new QWidget(Pages);
  sheet->setLayout(form);
  // The allowances are how the joints are cut: with the construction.
  QFormLayout* built = ConstructionPage->Form;
  built->addRow(QStringLiteral("Tenon (joint a&llowance):"), JointAllowanceBox);
  built->addRow(QStringLiteral("&Panel allowance:"), PanelAllowanceBox);
  built->addRow(QStringLiteral("&Glass allowance:"), GlassAllowanceBox);
  Pages->addTab(sheet, of == TOf::Job ? QStringLiteral("&Job") : QStringLiteral("&Sheet"));
  // On a page of its own the construction keeps the margins the sheet's
  // page has from its tab's frame.
  ConstructionPage->layout()->setContentsMargins(form->contentsMargins());
  Pages->addTab(ConstructionPage, QStringLiteral("C&onstruction"));
  LayOutWithOkCancel(*this, *Pages);
}

void TDrawingDetailsDialog::ShowConstruction() { Pages->setCurrentWidget(ConstructionPage); }

void TDrawingDetailsDialog::accept() {
  // Only the construction can be refused here; the other fields are held to their limits by the
  // widgets themselves.
  if (ConstructionPage->Check()) QDialog::accept();
}

door::TDrawingDetails TDrawingDetailsDialog::Details() const {
  const auto text = [](const QLineEdit* field) { return CoreText(field->text().trimmed()); };
  // What the dialog does not show (the steps of an inch) stays as it was.
  door::TDrawingDetails details = Start_;
  details.Job = text(JobEdt);
  details.Customer = text(CustomerEdt);
  details.DoorRef = text(DoorEdt);
  details.DrawnBy = text(DrawnByEdt);
  details.Date = text(DateEdt);
  details.Notes = text(NotesEdt);
  // A box with nothing selected has index -1, which as a size_t would be far beyond the array; it
  // counts as the first entry instead.
  details.Unit = door::kAllUnits[static_cast<std::size_t>(std::max(0, UnitBox->currentIndex()))];
  details.Paper = door::kAllPapers[static_cast<std::size_t>(std::max(0, PaperBox->currentIndex()))];
  details.Allowances = {.Joint = JointAllowanceBox->value(),
                        .Panel = PanelAllowanceBox->value(),
                        .Glass = GlassAllowanceBox->value()};
  details.Construction = ConstructionPage->Construction();
  return details;
}
