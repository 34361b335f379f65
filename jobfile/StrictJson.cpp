#include "StrictJson.h"

#include <QByteArray>
#include <QSet>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace jobfile {
namespace {

// An object or a list that is open at the point the scan has reached.
struct TLevel {
  bool IsObject = false;
  bool ExpectKey = false;  // the next text is a key: after '{' or an object's ','
  // An object's keys so far are the scan's list of keys from FirstKey on;
  // past a few, they go into a set instead, so that each is looked up at once.
  std::size_t FirstKey = 0;
  std::unique_ptr<QSet<QByteArrayView>> ManyKeys;
  QByteArrayView LastKey;
  qsizetype Item = 0;
};

// A door has seven fields: looking through that many is quicker than hashing.
constexpr std::size_t kFewKeys = 8;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of the "\uXXXX" at `at`; -1 when there is none.
int EscapedUnit(QByteArrayView json, qsizetype at) {
  if (at + 6 > json.size() || json[at] != '\\' || json[at + 1] != 'u') return -1;
  int unit = 0;
  for (qsizetype i = at + 2; i < at + 6; ++i) {
    const int digit = HexDigit(json[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool IsHigh(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(QByteArray& into, char32_t c) {
  if (c < 0x80) {
    into += char(c);
  } else if (c < 0x800) {
    into += char(0xC0 | (c >> 6));
    into += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    into += char(0xE0 | (c >> 12));
    into += char(0x80 | ((c >> 6) & 0x3F));
    into += char(0x80 | (c & 0x3F));
  } else {
    into += char(0xF0 | (c >> 18));
    into += char(0x80 | ((c >> 12) & 0x3F));
    into += char(0x80 | ((c >> 6) & 0x3F));
    into += char(0x80 | (c & 0x3F));
  }
}

char Unescaped(char c) {
  switch (c) {
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return c;  // '"', '\\', '/'
  }
}

class TScan {
 public:
  explicit TScan(QByteArrayView json) : Json_(json) {}

  std::optional<TJsonLaxity> First() {
    for (qsizetype at = 0; at < Json_.size() && !Found_; ++at) {
      switch (Json_[at]) {
        case '"':
          at = Text(at + 1);
          break;
        case '{':
          Levels_.emplace_back();
          Levels_.back().IsObject = Levels_.back().ExpectKey = true;
          Levels_.back().FirstKey = Keys_.size();
          break;
        case '[':
          Levels_.emplace_back();
          Levels_.back().FirstKey = Keys_.size();
          break;
        case '}':
        case ']':
          if (!Levels_.empty()) {
            Keys_.resize(Levels_.back().FirstKey);
            Levels_.pop_back();
          }
          break;
        case ',':
          if (!Levels_.empty()) {
            Levels_.back().ExpectKey = Levels_.back().IsObject;
            ++Levels_.back().Item;
          }
          break;
        default:
          break;  // numbers, true, false, null, ':' and blanks hold nothing to check
      }
    }
    return Found_;
  }

 private:
  // Scans the text that begins at `at` (after its opening quote); returns
  // where its closing quote is.
  qsizetype Text(qsizetype at) {
    const bool isKey = !Levels_.empty() && Levels_.back().ExpectKey;
    ReadingTopKey_ = isKey && Levels_.size() == 1;
    const qsizetype start = at;
    // A key is compared as its bytes until an escape makes it differ from
    // them, and only then decoded: "a" and "\u0061" are one key.
    QByteArray* key = nullptr;
    for (; at < Json_.size(); ++at) {
      const char c = Json_[at];
      if (c == '"') break;
      if (static_cast<unsigned char>(c) < 0x20)
        return Fail(TJsonLaxity::TKind::RawControl, static_cast<unsigned char>(c));
      if (c != '\\') {
        if (key) *key += c;
        continue;
      }
      if (at + 1 >= Json_.size()) break;
      if (isKey && !key)
        key = &Decoded_.emplace_back(Json_.sliced(start, at - start).toByteArray());
      if (Json_[at + 1] != 'u') {
        if (key) *key += Unescaped(Json_[at + 1]);
        ++at;
        continue;
      }
      const int unit = EscapedUnit(Json_, at);
      if (unit < 0) break;  // not JSON: nothing of it to check
      char32_t c32 = char32_t(unit);
      if (IsHigh(unit)) {
        const int low = EscapedUnit(Json_, at + 6);
        if (!IsLow(low)) return Fail(TJsonLaxity::TKind::LoneSurrogate, unit);
        c32 = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
        at += 6;
      } else if (IsLow(unit)) {
        return Fail(TJsonLaxity::TKind::LoneSurrogate, unit);
      }
      if (key) AppendUtf8(*key, c32);
      at += 5;
    }
    if (isKey) Key(key ? QByteArrayView(*key) : Json_.sliced(start, at - start));
    return at;
  }

  void Key(QByteArrayView key) {
    TLevel& level = Levels_.back();
    level.ExpectKey = false;
    const auto first = Keys_.begin() + static_cast<std::ptrdiff_t>(level.FirstKey);
    if (level.ManyKeys ? level.ManyKeys->contains(key)
                       : std::find(first, Keys_.end(), key) != Keys_.end()) {
      Fail(TJsonLaxity::TKind::RepeatedKey, 0);
      Found_->Key = QString::fromUtf8(key);
      return;
    }
    level.LastKey = key;
    if (level.ManyKeys) {
      level.ManyKeys->insert(key);
      return;
    }
    Keys_.push_back(key);
    if (Keys_.size() - level.FirstKey > kFewKeys) {
      level.ManyKeys = std::make_unique<QSet<QByteArrayView>>(
          Keys_.begin() + static_cast<std::ptrdiff_t>(level.FirstKey), Keys_.end());
    }
  }

  // Keeps what is wrong and where; returns the end, so that the scan stops.
  qsizetype Fail(TJsonLaxity::TKind kind, int unit) {
    TJsonLaxity found;
    found.Kind = kind;
    found.Unit = static_cast<char16_t>(unit);
    if (!ReadingTopKey_ && !Levels_.empty() && Levels_.front().IsObject) {
      found.Field = QString::fromUtf8(Levels_.front().LastKey);
      if (Levels_.size() >= 2 && !Levels_[1].IsObject) found.Item = Levels_[1].Item;
    }
    Found_ = std::move(found);
    return Json_.size();
  }

  QByteArrayView Json_;
  // A vector, not recursion: the depth is the file's to choose.
  std::vector<TLevel> Levels_;
  // The keys of the open objects, each object's after its parent's; views
  // of the JSON, or of the keys decoded, which stay where they are.
  std::vector<QByteArrayView> Keys_;
  std::deque<QByteArray> Decoded_;
  bool ReadingTopKey_ = false;
  std::optional<TJsonLaxity> Found_;
};

}  // namespace

std::optional<TJsonLaxity> FirstLaxity(QByteArrayView json) { return TScan(json).First(); }

}  // namespace jobfile
