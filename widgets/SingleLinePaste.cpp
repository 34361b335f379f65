#include "SingleLinePaste.h"

#include <QLineEdit>
#include <algorithm>

void TSingleLinePaste::Install(QLineEdit& field) {
  field.setValidator(new TSingleLinePaste(&field));
}

// Always acceptable: the field refuses nothing (the press judges the text),
// it only drops what a one-line field cannot hold.
QValidator::State TSingleLinePaste::validate(QString& input, int& pos) const {
  const auto lineBreak =
      std::find_if(input.cbegin(), input.cend(), [](QChar c) { return c == u'\n' || c == u'\r'; });
  if (lineBreak == input.cend()) return Acceptable;
  const qsizetype cut = lineBreak - input.cbegin();
  const qsizetype insertedEnd = std::clamp<qsizetype>(pos, cut, input.size());
  input.remove(cut, insertedEnd - cut);
  pos = static_cast<int>(cut);
  return Acceptable;
}
