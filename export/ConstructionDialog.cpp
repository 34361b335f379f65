/*
 * Builds the form in which a door's construction is edited, and the dialog that shows it alone.
 * The page's constructor makes a combo box or a line edit for each construction field and keeps it
 * in a map; Check() and Construction() later read the same widgets back through TextOf and
 * SetConstruction. OK reaches accept(), which closes the dialog only when Check() passes, so
 * Construction() is meant to be read after that.
 */
#include "ConstructionDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Bounds.h"
#include "CoreText.h"

namespace {

using door::TConstructionField;
using door::TConstructionKind;

// "leftStileWidth" becomes "LeftStileWidth" and the kind's ending.
QString FieldName(TConstructionField field) {
  QString name = QtText(door::ConstructionName(field));
  name[0] = name[0].toUpper();
  return name + (door::KindOf(field) == TConstructionKind::Choice ? QStringLiteral("Box")
                                                                  : QStringLiteral("Edt"));
}

QWidget* MakeField(QWidget* parent, TConstructionField field, const std::string& text) {
  QWidget* made = nullptr;
  if (door::KindOf(field) == TConstructionKind::Choice) {
    auto* box = new QComboBox(parent);
    for (const door::TConstructionChoice& choice : door::ConstructionChoices(field)) {
      box->addItem(QtText(choice.Label), QtText(choice.Text));
    }
    // A text that is no choice's gives -1 here, which leaves the box with nothing selected; TextOf
    // then reads it as an empty string.
    box->setCurrentIndex(box->findData(QtText(text)));
    made = box;
  } else {
    auto* edit = new QLineEdit(QtText(text), parent);
    edit->setMaxLength(static_cast<int>(door::kMaxLineTextChars));
    if (door::KindOf(field) == TConstructionKind::Width) {
      edit->setPlaceholderText(QStringLiteral("as the mullion"));
    }
    made = edit;
  }
  made->setObjectName(FieldName(field));
  return made;
}

// The cast relies on MakeField making nothing but combo boxes and line edits; a third kind of
// widget needs a branch here. A box gives the choice's Text, kept as item data, not the Label on
// show.
QString TextOf(const QWidget* field) {
  if (const auto* box = qobject_cast<const QComboBox*>(field)) return box->currentData().toString();
  // A blank either side is no part of a number nor of a timber's name.
  return static_cast<const QLineEdit*>(field)->text().trimmed();
}

}  // namespace

TConstructionPage::TConstructionPage(QWidget* parent, const door::TConstruction& construction)
    : QWidget(parent), Form(new QFormLayout), Refusal_(new QLabel(this)), Start_(construction) {
  setObjectName(QStringLiteral("ConstructionPage"));
  for (const TConstructionField field : door::kConstructionFields) {
    QWidget* made = MakeField(this, field, door::ConstructionText(construction, field));
    Fields_[field] = made;
    Form->addRow(QtText(door::ConstructionLabel(field)) + u':', made);
  }
  Refusal_->setObjectName(QStringLiteral("ConstructionRefusal"));
  Refusal_->setWordWrap(true);
  Refusal_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(Form);
  layout->addWidget(Refusal_);
}

bool TConstructionPage::Check() {
  // Reads into a copy, so the values set before a refusal are dropped with it and Start_ stays as
  // given. The map goes by the order of TConstructionField, not of the rows, so the refusal shown
  // is the first in that order.
  door::TConstruction read = Start_;
  for (const auto& [field, widget] : Fields_) {
    const std::optional<std::string> refusal =
        door::SetConstruction(read, field, CoreText(TextOf(widget)));
    if (!refusal) continue;
    Refusal_->setText(QtText(*refusal));
    Refusal_->show();
    // A page of a tab widget shows itself first, so its field can take the
    // focus.
    if (auto* pages = qobject_cast<QStackedWidget*>(parentWidget())) pages->setCurrentWidget(this);
    widget->setFocus();
    return false;
  }
  Refusal_->hide();
  return true;
}

// Drops any refusal without a word, which is why Check() has to pass first.
door::TConstruction TConstructionPage::Construction() const {
  door::TConstruction read = Start_;
  for (const auto& [field, widget] : Fields_) {
    door::SetConstruction(read, field, CoreText(TextOf(widget)));
  }
  return read;
}

TConstructionDialog::TConstructionDialog(QWidget* parent, const door::TConstruction& construction,
                                         const QString& title)
    : QDialog(parent), Page(new TConstructionPage(this, construction)) {
  setObjectName(QStringLiteral("ConstructionDialog"));
  setWindowTitle(title);
  LayOutWithOkCancel(*this, *Page);
}

void LayOutWithOkCancel(QDialog& dialog, QWidget& content) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // accept is virtual, so connecting QDialog's own still runs the dialog's override and its check.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(&content);
  layout->addWidget(buttons);
}

void TConstructionDialog::accept() {
  if (Page->Check()) QDialog::accept();
}
