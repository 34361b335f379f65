#pragma once

#include <QDialog>
#include <QWidget>
#include <map>

#include "Construction.h"
#include "ConstructionTexts.h"

class QFormLayout;
class QLabel;

// How a door is made, field by field (ConstructionTexts.h): each member's
// width, empty for "as the mullion"; what runs through; where the
// remainder goes; the horn; what fills the upper and lower openings; the
// frame's and the panels' timber. The fields are named after the
// construction's names with a capital and "Edt" or "Box" (LeftStileWidthEdt,
// BuildBox ...). A refused value is said in the page, under its fields,
// and its field takes the focus; nothing is taken until every field reads.
class TConstructionPage final : public QWidget {
 public:
  TConstructionPage(QWidget* parent, const door::TConstruction& construction);

  // Where a dialog adds rows of its own (the allowances).
  QFormLayout* const Form;

  // Reads every field; false, saying why and focusing the first field
  // refused, when one does not read.
  bool Check();
  // The construction the fields give; Check() first.
  door::TConstruction Construction() const;

 private:
  std::map<door::TConstructionField, QWidget*> Fields_;
  QLabel* const Refusal_;
  door::TConstruction Start_;
};

// The Construction dialog of one door of a job: the page alone, OK taking
// it only once every field reads.
class TConstructionDialog final : public QDialog {
  Q_OBJECT

 public:
  TConstructionDialog(QWidget* parent, const door::TConstruction& construction,
                      const QString& title);

  door::TConstruction Construction() const { return Page->Construction(); }
  TConstructionPage* const Page;

  void accept() override;
};

// Lays `content` out above OK and Cancel, which accept and reject.
void LayOutWithOkCancel(QDialog& dialog, QWidget& content);
