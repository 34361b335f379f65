#pragma once

#include <QValidator>

class QLineEdit;

// Makes a one-line field take only the first line of what is pasted or
// dropped into it (or set as its text), as single-line edit fields commonly
// do: a spreadsheet cell or a terminal line comes with a line break that
// would otherwise stay in the field, invisible, and make its text unreadable
// as a number. Everything before the first line break is kept as it is,
// blanks and all; typing is unaffected, as no key types a line break.
//
// Once this is installed the field never holds a line break, so a line
// break in a changed text came with what was just inserted, which ends at
// the cursor: the inserted text's first line is kept, the rest of it is
// dropped, and what followed the cursor stays.
class TSingleLinePaste final : public QValidator {
 public:
  // Installs a filter on `field`, which owns it.
  static void Install(QLineEdit& field);

  State validate(QString& input, int& pos) const override;

 private:
  using QValidator::QValidator;
};
