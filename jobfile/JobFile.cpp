#include "JobFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "Bounds.h"
#include "ConstructionTexts.h"
#include "CoreText.h"
#include "DetailTexts.h"
#include "DoorChecks.h"
#include "SaveThrough.h"
#include "StrictJson.h"

namespace jobfile {
namespace {

using door::TDetailField;
using door::TDrawingDetails;
using door::TJob;
using door::TJobDoor;

// The fields' names, as the README lists them.
namespace key {
const QString Format = QStringLiteral("format");
const QString Version = QStringLiteral("version");
const QString Details = QStringLiteral("details");
const QString Doors = QStringLiteral("doors");
const QString Reference = QStringLiteral("reference");
const QString Quantity = QStringLiteral("quantity");
const QString Height = QStringLiteral("height");
const QString Width = QStringLiteral("width");
const QString Sections = QStringLiteral("sections");
const QString MullionHeight = QStringLiteral("mullionHeightAboveBase");
const QString MullionWidth = QStringLiteral("mullionWidth");
// From version 2: a door's construction, and the job's standard one and
// the glass allowance among the details.
const QString Construction = QStringLiteral("construction");
const QString GlassAllowance = QLatin1StringView(door::kGlassAllowanceName);
// From version 2 too: the waste allowed on the job's running lengths.
const QString WastePercent = QStringLiteral("wastePercent");
// The details' fields are named as door::DetailName names them.
QString Detail(TDetailField field) {
  const std::string_view name = door::DetailName(field);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
}  // namespace key

// The details a job keeps: all but the door's reference, which each sheet
// has of its own.
QList<TDetailField> JobDetailFields() {
  QList<TDetailField> fields;
  for (const TDetailField field : door::kDetailFields) {
    if (field != TDetailField::DoorRef) fields.append(field);
  }
  return fields;
}

// Whether a character, shown raw, would move the cursor, colour a terminal,
// start a new line or reorder the line: C0 and C1 controls, DEL, the
// Unicode line and paragraph separators and the bidirectional controls.
bool Unshowable(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The text with what cannot be shown raw written as C does: \n, \r, \t,
// \x1b below 0x80, \u0085 above, lone surrogates (\ud800) too. A text
// from a file then cannot forge a second line of a message, on standard
// error or in a message box.
QString Visible(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      shown += text[i];
      shown += text[++i];
    } else if (!QChar::isSurrogate(c) && !Unshowable(c)) {
      shown += text[i];
    } else if (c == u'\n') {
      shown += QLatin1StringView("\\n");
    } else if (c == u'\r') {
      shown += QLatin1StringView("\\r");
    } else if (c == u'\t') {
      shown += QLatin1StringView("\\t");
    } else if (c < 0x80) {
      shown += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
    } else {
      shown += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
    }
  }
  return shown;
}

QString Quoted(const QString& text) { return QStringLiteral("\u201C%1\u201D").arg(Visible(text)); }

// A text from the file as a message names it: whole up to 100 characters,
// so that a key or a reference of megabytes makes no message of megabytes.
QString Shown(const QString& text) {
  constexpr qsizetype kShownUnits = 100;
  if (text.size() <= kShownUnits) return Quoted(text);
  const qsizetype cut = text[kShownUnits - 1].isHighSurrogate() ? kShownUnits - 1 : kShownUnits;
  return Quoted(text.left(cut) + QStringLiteral("\u2026"));
}

// Characters, as a workshop counts them: a pair of surrogates is one.
std::size_t Characters(const QString& text) {
  return static_cast<std::size_t>(
      text.size() -
      std::count_if(text.begin(), text.end(), [](QChar c) { return c.isHighSurrogate(); }));
}

QString TooLong(const QString& name, std::size_t maxChars) {
  return QStringLiteral("%1 is longer than %2 characters").arg(Quoted(name)).arg(maxChars);
}

// A JSON number that is a whole number in 32 bits. JSON has no integers of
// its own: 2100 and 2100.0 are the same number, 2100.5 is none.
std::optional<std::int32_t> WholeNumber(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (number != std::floor(number) || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

// One object's fields, read one by one; the first problem is kept and every
// later read does nothing. `where` begins each problem's text ("door 3: ").
class TFieldReader {
 public:
  // `owner` is what the object is, for a field it does not know: "a door".
  TFieldReader(const QJsonObject& object, QString where, const QString& owner,
               const QStringList& known)
      : Object_(object), Where_(std::move(where)) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (!known.contains(it.key())) {
        Fail(QStringLiteral("%1 is not a field of %2").arg(Shown(it.key()), owner));
        return;
      }
    }
  }

  bool Failed() const { return Problem_.has_value(); }
  const std::optional<QString>& Problem() const { return Problem_; }
  void Fail(const QString& text) {
    if (!Problem_) Problem_ = Where_ + text;
  }
  // Names the door in later problems once its reference is known.
  void SetWhere(QString where) { Where_ = std::move(where); }

  void Text(const QString& name, std::string& into, bool required, std::size_t maxChars) {
    const QJsonValue value = Field(name, required);
    if (value.isUndefined()) return;
    if (!value.isString()) return Fail(QStringLiteral("%1 must be a text").arg(Quoted(name)));
    const QString text = value.toString();
    if (Characters(text) > maxChars) return Fail(TooLong(name, maxChars));
    into = CoreText(text);
  }

  void Number(const QString& name, std::int32_t& into, bool required, std::int32_t least,
              const QString& mustBe) {
    const QJsonValue value = Field(name, required);
    if (value.isUndefined()) return;
    const auto number = WholeNumber(value);
    if (!number || *number < least) {
      return Fail(QStringLiteral("%1 must be %2").arg(Quoted(name), mustBe));
    }
    into = *number;
  }

 private:
  QJsonValue Field(const QString& name, bool required) {
    if (Failed()) return QJsonValue(QJsonValue::Undefined);
    const QJsonValue value = Object_.value(name);
    if (value.isUndefined() && required) Fail(QStringLiteral("%1 is missing").arg(Quoted(name)));
    return value;
  }

  const QJsonObject& Object_;
  QString Where_;
  std::optional<QString> Problem_;
};

// "a whole number from 1 to 2147483647": the range a number read into 32
// bits, at least `least`, must be in, so that 2147483648 is not told it is
// no whole number.
QString WholeNumberFrom(std::int32_t least) {
  return QStringLiteral("a whole number from %1 to %2")
      .arg(least)
      .arg(std::numeric_limits<std::int32_t>::max());
}

const QString kWholeNumber = WholeNumberFrom(std::numeric_limits<std::int32_t>::min());
const QString kPositive = QStringLiteral("a positive whole number");
const QString kNotNegative = QStringLiteral("a whole number, 0 or more");

// "“a”, “b” or “c”": each of the values' texts, quoted.
template <typename TValue, std::size_t N, typename TTextOf>
QString OneOf(const std::array<TValue, N>& values, TTextOf textOf) {
  QString list;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) list += i + 1 == N ? QStringLiteral(" or ") : QStringLiteral(", ");
    list += Quoted(QtText(std::string(textOf(values[i]))));
  }
  return list;
}

// What a detail must be, when its value is refused.
QString DetailMustBe(TDetailField field) {
  switch (field) {
    case TDetailField::Unit:
      return OneOf(door::kAllUnits, door::UnitText);
    case TDetailField::Paper:
      return OneOf(door::kAllPapers, door::PaperName);
    case TDetailField::Step:
      return OneOf(door::kAllSteps, door::StepText);
    default:
      return door::IsNumberDetail(field) ? kNotNegative : QStringLiteral("a text");
  }
}

// A construction as an object of its fields, each optional; a number
// for a width or a length, a text for a choice or a timber.
std::optional<QString> ReadConstruction(const QJsonValue& value, const QString& where,
                                        door::TConstruction& construction) {
  if (!value.isObject()) {
    return where + QStringLiteral("%1 must be an object").arg(Quoted(key::Construction));
  }
  const QJsonObject object = value.toObject();
  QStringList known;
  for (const auto field : door::kConstructionFields) {
    known.append(QtText(door::ConstructionName(field)));
  }
  TFieldReader reader(object, where, QStringLiteral("a construction"), known);
  for (const auto field : door::kConstructionFields) {
    if (reader.Failed()) break;
    const QString name = QtText(door::ConstructionName(field));
    const QJsonValue given = object.value(name);
    if (given.isUndefined()) continue;
    const auto kind = door::KindOf(field);
    const bool number = kind == door::TConstructionKind::Width ||
                        kind == door::TConstructionKind::Number;
    std::optional<std::string> text;
    if (number) {
      if (const auto whole = WholeNumber(given)) text = std::to_string(*whole);
    } else if (given.isString()) {
      text = CoreText(given.toString());
    }
    if (!text) {
      reader.Fail(QStringLiteral("%1 must be %2")
                      .arg(Quoted(name), number ? kWholeNumber : QStringLiteral("a text")));
      break;
    }
    if (const auto refused = door::SetConstruction(construction, field, *text)) {
      reader.Fail(Visible(QtText(*refused)));
    }
  }
  return reader.Problem();
}

QJsonObject ConstructionObject(const door::TConstruction& construction) {
  const door::TConstruction standard;
  QJsonObject object;
  for (const auto field : door::kConstructionFields) {
    const std::string text = door::ConstructionText(construction, field);
    if (text == door::ConstructionText(standard, field)) continue;
    const QString name = QtText(door::ConstructionName(field));
    const auto kind = door::KindOf(field);
    if (kind == door::TConstructionKind::Width || kind == door::TConstructionKind::Number) {
      object.insert(name, static_cast<qint64>(std::stoll(text)));
    } else {
      object.insert(name, QtText(text));
    }
  }
  return object;
}

// Whether the job needs version 2: a construction or a glass allowance
// anywhere.
bool HasConstruction(const TJob& job) {
  const door::TConstruction standard;
  if (job.Details.Construction != standard || job.Details.Allowances.Glass != 0 ||
      job.WastePercent != 0) {
    return true;
  }
  return std::any_of(job.Doors.begin(), job.Doors.end(),
                     [&](const TJobDoor& door) { return door.Construction != standard; });
}

std::optional<QString> ReadDetails(const QJsonValue& value, int version,
                                   TDrawingDetails& details, std::int32_t& wastePercent) {
  if (!value.isObject()) {
    return QStringLiteral("%1 must be an object").arg(Quoted(key::Details));
  }
  const QJsonObject object = value.toObject();
  const QList<TDetailField> fields = JobDetailFields();
  QStringList known;
  for (const TDetailField field : fields) known.append(key::Detail(field));
  if (version >= 2) known << key::Construction << key::GlassAllowance << key::WastePercent;
  TFieldReader reader(object, QStringLiteral("details: "), QStringLiteral("the details"), known);
  if (object.contains(key::WastePercent) && !reader.Failed()) {
    const auto waste = WholeNumber(object.value(key::WastePercent));
    if (!waste || *waste < 0 || *waste > 100) {
      reader.Fail(QStringLiteral("%1 must be a whole number from 0 to 100")
                      .arg(Quoted(key::WastePercent)));
    } else {
      wastePercent = *waste;
    }
  }
  if (object.contains(key::GlassAllowance) && !reader.Failed()) {
    const auto glass = WholeNumber(object.value(key::GlassAllowance));
    if (!glass || std::abs(std::int64_t{*glass}) > door::kMaxAllowance) {
      reader.Fail(QStringLiteral("%1 must be a whole number from -%2 to %2")
                      .arg(Quoted(key::GlassAllowance))
                      .arg(door::kMaxAllowance));
    } else {
      details.Allowances.Glass = *glass;
    }
  }
  if (object.contains(key::Construction) && !reader.Failed()) {
    if (auto problem = ReadConstruction(object.value(key::Construction), QStringLiteral("details: "),
                                        details.Construction)) {
      return problem;
    }
  }
  for (const TDetailField field : fields) {
    if (reader.Failed()) break;
    const QString name = key::Detail(field);
    const QJsonValue given = object.value(name);
    if (given.isUndefined()) continue;
    // A number's text for the allowances, so that one rule reads them
    // wherever they come from; JSON's types stay strict.
    std::optional<std::string> text;
    if (door::IsNumberDetail(field)) {
      if (given.isDouble() && given.toDouble() > static_cast<double>(door::kMaxAllowance)) {
        reader.Fail(
            QStringLiteral("%1 must be %2 or less").arg(Quoted(name)).arg(door::kMaxAllowance));
        break;
      }
      if (const auto number = WholeNumber(given)) text = std::to_string(*number);
    } else if (given.isString()) {
      const std::size_t maxChars =
          field == TDetailField::Notes ? door::kMaxNotesChars : door::kMaxLineTextChars;
      if (Characters(given.toString()) > maxChars) {
        reader.Fail(TooLong(name, maxChars));
        break;
      }
      text = CoreText(given.toString());
    }
    if (!text || !door::SetDetail(details, field, *text)) {
      reader.Fail(QStringLiteral("%1 must be %2").arg(Quoted(name), DetailMustBe(field)));
    }
  }
  return reader.Problem();
}

std::optional<QString> ReadDoor(const QJsonValue& value, qsizetype place, int version,
                               TJobDoor& door) {
  const QString where = QStringLiteral("door %1").arg(place);
  if (!value.isObject()) return QStringLiteral("%1 is not a door (an object)").arg(where);
  const QJsonObject object = value.toObject();
  QStringList known{key::Reference, key::Quantity, key::Height,      key::Width,
                    key::Sections,  key::MullionHeight, key::MullionWidth};
  if (version >= 2) known << key::Construction;
  TFieldReader reader(object, where + QStringLiteral(": "), QStringLiteral("a door"), known);
  reader.Text(key::Reference, door.Reference, true, door::kMaxLineTextChars);
  if (!reader.Failed()) {
    reader.SetWhere(QStringLiteral("%1 (%2): ").arg(where, Shown(QtText(door.Reference))));
  }
  door.Quantity = 0;
  reader.Number(key::Quantity, door.Quantity, true, 1, kPositive);
  constexpr auto kAny = std::numeric_limits<std::int32_t>::min();
  door::TDoorSpec& spec = door.Spec;
  reader.Number(key::Height, spec.DoorH, true, kAny, kWholeNumber);
  reader.Number(key::Width, spec.DoorW, true, kAny, kWholeNumber);
  reader.Number(key::Sections, spec.Frames, true, kAny, kWholeNumber);
  if (!reader.Failed() && (spec.Frames < 1 || spec.Frames > 4)) {
    reader.Fail(QStringLiteral("%1 must be 1, 2, 3 or 4").arg(Quoted(key::Sections)));
  }
  reader.Number(key::MullionHeight, spec.MullionHOB, true, kAny, kWholeNumber);
  reader.Number(key::MullionWidth, spec.MullionW, true, kAny, kWholeNumber);
  if (reader.Failed()) return reader.Problem();
  if (object.contains(key::Construction)) {
    const QString named = QStringLiteral("%1 (%2): ").arg(where, Shown(QtText(door.Reference)));
    if (auto problem = ReadConstruction(object.value(key::Construction), named, door.Construction)) {
      return problem;
    }
  }

  // The window's own checks, with its messages, so that a door read from a
  // file is one the window would have drawn.
  QStringList failures;
  door::CheckDoorSpec(spec, [&](std::string_view message) {
    failures << QtText(message);
  });
  if (!failures.isEmpty()) reader.Fail(failures.join(QStringLiteral(", ")));
  return reader.Problem();
}

TJobFileProblem Problem(const QString& text) { return TJobFileProblem{text}; }

// What the strict scan found, where the rest of the reader would say it.
QString LaxityText(const TJsonLaxity& laxity) {
  QString where;
  if (laxity.Field == key::Doors && laxity.Item >= 0) {
    where = QStringLiteral("door %1: ").arg(laxity.Item + 1);
  } else if (laxity.Field == key::Details) {
    where = QStringLiteral("details: ");
  }
  const QString unit = Visible(QString(QChar(laxity.Unit)));
  switch (laxity.Kind) {
    case TJsonLaxity::TKind::RepeatedKey:
      return where + QStringLiteral("%1 is given more than once").arg(Shown(laxity.Key));
    case TJsonLaxity::TKind::RawControl:
      return where + QStringLiteral("a text holds an unescaped control character (%1)").arg(unit);
    case TJsonLaxity::TKind::LoneSurrogate:
      return where + QStringLiteral("a text holds a lone surrogate (%1)").arg(unit);
  }
  return where;
}

QJsonObject DetailsObject(const TDrawingDetails& details, std::int32_t wastePercent) {
  QJsonObject object;
  for (const TDetailField field : JobDetailFields()) {
    // Whole units are the step a job had before it could have another, so
    // such a job is written as it always was.
    if (field == TDetailField::Step && door::DetailText(details, field) == door::StepText(1)) {
      continue;
    }
    if (const auto number = door::DetailNumber(details, field)) {
      object.insert(key::Detail(field), static_cast<qint64>(*number));
    } else {
      object.insert(key::Detail(field), QtText(door::DetailText(details, field)));
    }
  }
  if (details.Allowances.Glass != 0) {
    object.insert(key::GlassAllowance, static_cast<qint64>(details.Allowances.Glass));
  }
  if (details.Construction != door::TConstruction{}) {
    object.insert(key::Construction, ConstructionObject(details.Construction));
  }
  if (wastePercent != 0) object.insert(key::WastePercent, wastePercent);
  return object;
}

QJsonObject DoorObject(const TJobDoor& door) {
  QJsonObject object{{key::Reference, QtText(door.Reference)},
                     {key::Quantity, door.Quantity},
                     {key::Height, door.Spec.DoorH},
                     {key::Width, door.Spec.DoorW},
                     {key::Sections, door.Spec.Frames},
                     {key::MullionHeight, door.Spec.MullionHOB},
                     {key::MullionWidth, door.Spec.MullionW}};
  if (door.Construction != door::TConstruction{}) {
    object.insert(key::Construction, ConstructionObject(door.Construction));
  }
  return object;
}

}  // namespace

TJobFileContents ParseJobFile(const QByteArray& bytes) {
  if (bytes.size() > kMaxFileBytes) return Problem(QStringLiteral("it is larger than 64 MiB"));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    return Problem(QStringLiteral("it is not a Door Sketch job, or it is cut short "
                                  "(%1 at byte %2)")
                       .arg(error.errorString())
                       .arg(error.offset));
  }
  if (const auto laxity = FirstLaxity(bytes)) return Problem(LaxityText(*laxity));
  const QJsonObject top = document.object();
  if (!document.isObject() || top.value(key::Format).toString() != QLatin1StringView(kFormatName)) {
    return Problem(QStringLiteral("it is not a Door Sketch job"));
  }
  const auto version = WholeNumber(top.value(key::Version));
  if (!version || *version < 1) {
    return Problem(
        QStringLiteral("its %1 must be %2").arg(Quoted(key::Version), WholeNumberFrom(1)));
  }
  if (*version > kFormatVersion) {
    return Problem(QStringLiteral("it was saved by a later Door Sketch (job version %1; this one "
                                  "reads version %2)")
                       .arg(*version)
                       .arg(kFormatVersion));
  }
  TFieldReader reader(top, QString(), QStringLiteral("a job"),
                      {key::Format, key::Version, key::Details, key::Doors});
  if (reader.Failed()) return Problem(*reader.Problem());

  TJob job;
  if (top.contains(key::Details)) {
    if (auto problem =
            ReadDetails(top.value(key::Details), *version, job.Details, job.WastePercent)) {
      return Problem(*problem);
    }
  }
  const QJsonValue doors = top.value(key::Doors);
  if (!doors.isArray()) {
    return Problem(QStringLiteral("%1 must be a list of doors").arg(Quoted(key::Doors)));
  }
  const QJsonArray list = doors.toArray();
  if (list.size() > kMaxDoors) {
    return Problem(QStringLiteral("it has more than %1 doors").arg(kMaxDoors));
  }
  job.Doors.resize(static_cast<std::size_t>(list.size()));
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (auto problem =
            ReadDoor(list.at(i), i + 1, *version, job.Doors[static_cast<std::size_t>(i)])) {
      return Problem(*problem);
    }
  }
  return job;
}

QByteArray JobFileBytes(const TJob& job) {
  QJsonArray doors;
  for (const TJobDoor& door : job.Doors) doors.append(DoorObject(door));
  const QJsonObject top{{key::Format, QLatin1StringView(kFormatName)},
                        {key::Version, HasConstruction(job) ? 2 : kFirstFormatVersion},
                        {key::Details, DetailsObject(job.Details, job.WastePercent)},
                        {key::Doors, doors}};
  return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

TJobFileContents ReadJobFile(const QString& fileName) {
  const auto failure = [&](const QString& reason) {
    return Problem(
        QStringLiteral("Could not open %1: %2.").arg(Quoted(fileName), WithoutFullStop(reason)));
  };
  // Before opening: opening a FIFO waits for a writer, a device may never end.
  if (const auto kind = NotARegularFile(fileName)) return failure(*kind);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return failure(file.errorString());
  // One byte over the cap is enough to know; a pipe or a device has no size.
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (bytes.size() > kMaxFileBytes) return failure(QStringLiteral("it is larger than 64 MiB"));
  if (file.error() != QFileDevice::NoError) return failure(file.errorString());
  TJobFileContents contents = ParseJobFile(bytes);
  if (const auto* problem = std::get_if<TJobFileProblem>(&contents)) return failure(problem->Text);
  return contents;
}

std::optional<QString> WriteJobFile(const QString& fileName, const TJob& job) {
  const QByteArray bytes = JobFileBytes(job);
  const std::optional<QString> failure =
      SaveThrough(fileName, [&](QIODevice& file) { return WriteAll(file, bytes); });
  if (!failure) return std::nullopt;
  return QStringLiteral("Could not save %1: %2.").arg(Quoted(fileName), WithoutFullStop(*failure));
}

}  // namespace jobfile
