#pragma once

// What Qt's JSON parser lets through that JSON (RFC 8259) does not, or that
// would make one file mean two things: a key given twice in one object
// (Qt keeps the last), a raw control character inside a text (JSON has
// them escaped), and an escaped surrogate that is not half of a pair
// (\ud800 alone, which no UTF-8 text can hold).

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace jobfile {

struct TJsonLaxity {
  enum class TKind { RepeatedKey, RawControl, LoneSurrogate };
  TKind Kind = TKind::RepeatedKey;
  QString Key;        // the key given twice
  char16_t Unit = 0;  // the control character or the lone surrogate
  // Where it is: the top object's field it is under ("" for the top
  // object's own keys) and, when that field is a list, the item's place in
  // it from 0 (-1 outside a list).
  QString Field;
  qsizetype Item = -1;
};

// The first laxity in a text Qt's parser has accepted as JSON; nothing when
// there is none. One pass, no recursion, memory at most the keys of the
// objects open at once: safe on any bytes, though only meaningful on JSON.
std::optional<TJsonLaxity> FirstLaxity(QByteArrayView json);

}  // namespace jobfile
