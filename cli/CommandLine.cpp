#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "Bounds.h"
#include "ConstructionTexts.h"
#include "CoreText.h"
#include "DetailTexts.h"
#include "FieldConversion.h"
#include "Length.h"
#include "LocalePaper.h"
#include "NamesAsGiven.h"
#include "SheetSvg.h"

namespace {

using door::TDetailField;
using door::TExportFormat;

// The largest allowance taken, as the job file and the Drawing Details
// dialog take it.
constexpr std::int64_t kLargestAllowance = door::kMaxAllowance;

// The section counts the window offers, 1 up to this.
constexpr int kMostSections = 4;

// The details a door's sheet starts from: on the locale's paper, as the
// window's and a new job's are.
door::TDrawingDetails StartDetails() {
  door::TDrawingDetails details;
  details.Paper = LocalePaper();
  return details;
}

// Windows programs print their help for "/?", which names no file there
// ("?" is not taken in a file's name). Elsewhere it is a name like any.
#ifdef Q_OS_WIN
constexpr bool kSlashQuestionAsksForHelp = true;
#else
constexpr bool kSlashQuestionAsksForHelp = false;
#endif

// How a date is written: ISO 8601's one form for a day.
const QString kDateForm = QStringLiteral("YYYY-MM-DD");

// "a, b or c".
QString OneOf(const QStringList& items) {
  if (items.size() < 2) return items.join(QString());
  return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
         items.last();
}

template <typename TList, typename TName>
QStringList Names(const TList& list, TName name) {
  QStringList names;
  for (const auto& item : list) names.append(name(item));
  return names;
}

// The formats this build writes a door's sheet in, and those a job's
// are written in (WriteJobSheets: its sheets as PDF, its cut list as CSV).
bool WritesDoorAs(TExportFormat format) { return format != TExportFormat::Svg || kWritesSvg; }
bool WritesJobAs(TExportFormat format) {
  return format == TExportFormat::Pdf || format == TExportFormat::Csv;
}

// ".png, .svg, .pdf or .csv": the extensions of the formats `writes` takes.
QString Extensions(bool (*writes)(TExportFormat)) {
  QStringList extensions;
  for (const TExportFormat format : door::kAllExportFormats) {
    if (writes(format)) extensions.append(u'.' + QtText(door::ExportExtension(format)));
  }
  return OneOf(extensions);
}

// The window's name for no unit, which the details spell "".
const QString kNoUnit = QStringLiteral("none");
QString UnitName(door::TUnit unit) {
  const std::string_view text = door::UnitText(unit);
  return text.empty() ? kNoUnit : QtText(text);
}
QString Units() { return OneOf(Names(door::kAllUnits, UnitName)); }
QString Papers() {
  return OneOf(
      Names(door::kAllPapers, [](door::TPaper paper) { return QtText(door::PaperName(paper)); }));
}

const QString kExport = QStringLiteral("export");

// A part of the door's construction (or the glass allowance beside the
// others): sets it from the text given, false when the text is none of
// its values, which MustBe says.
struct TConstructionPart {
  bool (*Set)(door::TDrawingDetails& details, const std::string& text);
  QString MustBe;
};

// What an option sets: the file to write, one of the door's four field
// texts, its section count, a drawing detail or a part of the
// construction.
struct TOutputFile {};
struct TSectionCount {};
using TDoorText = QString TExportDoor::*;
// What only a job's export takes: its stock list and how it is planned.
using TJobText = QString TExportJob::*;
struct TWastePercent {};
using TSets = std::variant<TOutputFile, TDoorText, TSectionCount, TDetailField, TConstructionPart,
                           TJobText, TWastePercent>;

// Every option of ours takes a value; the help lists them in this order.
struct TOptionRow {
  QString Name;
  QString ValueName;
  QString Help;
  TSets Sets;
};

// A size in `low` .. `high`: a whole number as the fields read it, or, in
// a finer step than the unit, a length ("4 1/2") counted in steps.
std::optional<std::int64_t> WholeNumber(const door::TDrawingDetails& details,
                                        const std::string& text, std::int64_t low,
                                        std::int64_t high) {
  const door::TLengthFormat lengths = door::LengthFormatOf(details);
  const std::optional<std::int32_t> number = lengths.StepsPerUnit > 1
                                                 ? door::ReadLength(text, lengths).Steps
                                                 : door::TryFieldTextToInt(text);
  if (!number || *number < low || *number > high) return std::nullopt;
  return *number;
}

constexpr std::int64_t kLargestWidth = std::numeric_limits<std::int32_t>::max();

// The member widths each option sets, "as the mullion" until given.
using TWidthOf = std::optional<std::int64_t> door::TMemberWidths::*;
template <TWidthOf... Members>
bool SetWidths(door::TDrawingDetails& details, const std::string& text) {
  const auto width = WholeNumber(details, text, 1, kLargestWidth);
  if (!width) return false;
  ((details.Construction.Widths.*Members = *width), ...);
  return true;
}

template <typename T, std::size_t N>
QString NamesOf(const std::array<T, N>& all, std::string_view (*name)(T)) {
  return OneOf(Names(all, [&](T item) { return QtText(name(item)); }));
}

// The parts of the details the construction's options set.
std::int64_t& Horn(door::TDrawingDetails& details) { return details.Construction.Horn; }
std::int64_t& GlassAllowance(door::TDrawingDetails& details) { return details.Allowances.Glass; }
std::int64_t& FrameThickness(door::TDrawingDetails& details) {
  return details.Construction.Frame.Thickness;
}
std::int64_t& PanelThickness(door::TDrawingDetails& details) {
  return details.Construction.Panels.Thickness;
}
door::TBuild& Build(door::TDrawingDetails& details) { return details.Construction.Build; }
door::TRemainder& Remainder(door::TDrawingDetails& details) {
  return details.Construction.Remainder;
}
door::TInfill& Upper(door::TDrawingDetails& details) { return details.Construction.Upper; }
door::TInfill& Lower(door::TDrawingDetails& details) { return details.Construction.Lower; }

template <auto Part, std::int64_t Low, std::int64_t High>
bool SetNumber(door::TDrawingDetails& details, const std::string& text) {
  const auto number = WholeNumber(details, text, Low, High);
  if (number) Part(details) = *number;
  return number.has_value();
}

template <auto Part, auto OfName>
bool SetChoice(door::TDrawingDetails& details, const std::string& text) {
  const auto choice = OfName(text);
  if (choice) Part(details) = *choice;
  return choice.has_value();
}

bool SetMaterial(door::TDrawingDetails& details, const std::string& text) {
  if (door::TextChars(text) > door::kMaxLineTextChars) return false;
  details.Construction.Frame.Material = text;
  return true;
}

// How each part of the construction is given, after the details'.
std::vector<TOptionRow> ConstructionRows() {
  const auto given = [](const QString& text) { return QStringLiteral(" (%1).").arg(text); };
  const QString n = QStringLiteral("n");
  const QString wholeFrom = QStringLiteral("a whole number from ");
  const QString widths = QStringLiteral("1 to %1").arg(kLargestWidth);
  const QString lengths = QStringLiteral("0 to %1").arg(kLargestAllowance);
  const auto widthRow = [&](const char* name, const char* help, auto set) {
    return TOptionRow{QLatin1String(name), n,
                      QLatin1String(help) + given(QStringLiteral("as the mullion")),
                      TConstructionPart{set, wholeFrom + widths}};
  };
  const auto lengthRow = [&](const char* name, const char* help, auto set) {
    return TOptionRow{
        QLatin1String(name), n,
        QLatin1String(help) + QStringLiteral(", ") + lengths + given(QStringLiteral("0")),
        TConstructionPart{set, wholeFrom + lengths}};
  };
  const auto choiceRow = [&](const char* name, const char* valueName, const char* help,
                             const QString& names, std::string_view initial, auto set) {
    return TOptionRow{QLatin1String(name), QLatin1String(valueName),
                      QLatin1String(help) + names + given(QtText(initial)),
                      TConstructionPart{set, names}};
  };
  const QString builds = NamesOf(door::kAllBuilds, door::BuildName);
  const QString remainders = NamesOf(door::kAllRemainders, door::RemainderName);
  const QString infills = NamesOf(door::kAllInfills, door::InfillName);
  const door::TConstruction initial;
  using TW = door::TMemberWidths;
  constexpr std::int64_t kMax = kLargestAllowance;
  return {
      widthRow("stile-width", "The stiles' width", SetWidths<&TW::LeftStile, &TW::RightStile>),
      widthRow("top-rail-width", "The top rail's width", SetWidths<&TW::TopRail>),
      widthRow("bottom-rail-width", "The bottom rail's width", SetWidths<&TW::BottomRail>),
      widthRow("mid-rail-width", "The mid rail's (the horizontal mullion's) width",
               SetWidths<&TW::MidRail>),
      widthRow("muntin-width", "The muntins' (the vertical mullions') width",
               SetWidths<&TW::Muntin>),
      choiceRow("build", "way", "What runs through: ", builds, door::BuildName(initial.Build),
                SetChoice<Build, door::BuildOfName>),
      choiceRow("remainder", "where", "Where the division's remainder goes: ", remainders,
                door::RemainderName(initial.Remainder),
                SetChoice<Remainder, door::RemainderOfName>),
      lengthRow("horn", "Extra length at each end of each stile, cut off after glueing",
                SetNumber<Horn, 0, kMax>),
      {QStringLiteral("glass-allowance"), n,
       QStringLiteral("Added to glass on each side, negative for a clearance, -%1 to %1")
               .arg(kMax) +
           given(QStringLiteral("0")),
       TConstructionPart{SetNumber<GlassAllowance, -kMax, kMax>,
                         wholeFrom + QStringLiteral("-%1 to %1").arg(kMax)}},
      choiceRow("upper", "infill", "What fills the upper openings: ", infills,
                door::InfillName(initial.Upper), SetChoice<Upper, door::InfillOfName>),
      choiceRow("lower", "infill", "What fills the lower openings: ", infills,
                door::InfillName(initial.Lower), SetChoice<Lower, door::InfillOfName>),
      {QStringLiteral("material"), QStringLiteral("text"),
       QStringLiteral("The frame's timber, for the cut list."),
       TConstructionPart{SetMaterial,
                         QStringLiteral("at most %1 characters").arg(door::kMaxLineTextChars)}},
      lengthRow("thickness", "The frame's thickness, for the cut list",
                SetNumber<FrameThickness, 0, kMax>),
      lengthRow("panel-thickness", "The panels' thickness, for the cut list",
                SetNumber<PanelThickness, 0, kMax>),
  };
}

const QString kStockList = QStringLiteral("stock-list");
const QString kStockLength = QStringLiteral("stock-length");
const QString kKerf = QStringLiteral("kerf");
const QString kWaste = QStringLiteral("waste");
const QString kStrict = QStringLiteral("strict");

// The waste allowance taken, in percent of the running length.
constexpr int kMostWaste = 100;

// The options of a job's export alone.
std::vector<TOptionRow> JobRows() {
  const QString n = QStringLiteral("n");
  return {
      {kStockList, QStringLiteral("file"),
       QStringLiteral("With a job, write its stock list for the timber yard to <file> (.csv): "
                      "a row for each stock of members, and with --%1 a cutting plan.")
           .arg(kStockLength),
       &TExportJob::StockList},
      {kStockLength, n,
       QStringLiteral("The length the stock comes in, in the job's unit, for the stock list's "
                      "cutting plan (first fit, longest pieces first)."),
       &TExportJob::StockLength},
      {kKerf, n, QStringLiteral("The saw's kerf between two pieces cut from one length (0)."),
       &TExportJob::Kerf},
      {kWaste, n,
       QStringLiteral("With a job, the waste added to each stock's running length, in percent, "
                      "0 to %1 (0).")
           .arg(kMostWaste),
       TWastePercent{}},
  };
}

std::vector<TOptionRow> OptionRows() {
  const TExportDoor initial;
  const door::TDrawingDetails details = StartDetails();
  const auto given = [](const QString& text) { return QStringLiteral(" (%1).").arg(text); };
  const auto doorText = [&](TDoorText text) { return given(initial.*text); };
  const QString allowance = QStringLiteral(", 0 to %1").arg(kLargestAllowance) +
                            given(QtText(door::DetailText(details, TDetailField::JointAllowance)));
  const QString n = QStringLiteral("n");
  const QString text = QStringLiteral("text");
  std::vector<TOptionRow> rows = {
      {kExport, QStringLiteral("file"),
       QStringLiteral("Write the sheet to <file> and show no window; its extension gives the "
                      "format: %1 (the cut list). A job is written as %2.")
           .arg(Extensions(WritesDoorAs), Extensions(WritesJobAs)),
       TOutputFile{}},
      {QStringLiteral("height"), n,
       QStringLiteral("The door's height") + doorText(&TExportDoor::DoorH), &TExportDoor::DoorH},
      {QStringLiteral("width"), n,
       QStringLiteral("The door's width") + doorText(&TExportDoor::DoorW), &TExportDoor::DoorW},
      {QStringLiteral("mullion-height"), n,
       QStringLiteral("The mullion's height above the base") + doorText(&TExportDoor::MullionHOB),
       &TExportDoor::MullionHOB},
      {QStringLiteral("mullion-width"), n,
       QStringLiteral("The mullion width") + doorText(&TExportDoor::MullionW),
       &TExportDoor::MullionW},
      {QStringLiteral("sections"), n,
       QStringLiteral("The number of subframes, 1 to %1").arg(kMostSections) +
           given(QString::number(initial.SectionIndex + 1)),
       TSectionCount{}},
      {QStringLiteral("unit"), QStringLiteral("unit"),
       QStringLiteral("The unit: %1").arg(Units()) + given(UnitName(details.Unit)),
       TDetailField::Unit},
      {QStringLiteral("paper"), QStringLiteral("paper"),
       QStringLiteral("The paper: %1").arg(Papers()) +
           given(QtText(door::PaperName(details.Paper))),
       TDetailField::Paper},
      {QStringLiteral("reference"), text,
       QStringLiteral("The door's reference in the title block."), TDetailField::DoorRef},
      {QStringLiteral("job"), text, QStringLiteral("The title block's Job."), TDetailField::Job},
      {QStringLiteral("customer"), text, QStringLiteral("The title block's Customer."),
       TDetailField::Customer},
      {QStringLiteral("drawn-by"), text, QStringLiteral("The title block's Drawn by."),
       TDetailField::DrawnBy},
      {QStringLiteral("date"), QStringLiteral("date"),
       QStringLiteral("The sheet's date, ") + kDateForm + given(QStringLiteral("today")),
       TDetailField::Date},
      {QStringLiteral("notes"), text, QStringLiteral("The title block's Notes."),
       TDetailField::Notes},
      {QStringLiteral("step"), QStringLiteral("step"),
       QStringLiteral("With --unit in, the step sizes are given to: %1; with a step the sizes "
                      "may be fractions, 80 1/4, 80-1/4 or 80.25")
               .arg(OneOf(Names(door::kAllSteps,
                                [](std::int32_t step) { return QtText(door::StepText(step)); }))) +
           given(QStringLiteral("1")),
       TDetailField::Step},
      {QStringLiteral("joint-allowance"), n,
       QStringLiteral("Added to a member's length at each end that joins another") + allowance,
       TDetailField::JointAllowance},
      {QStringLiteral("panel-allowance"), n,
       QStringLiteral("Added to an opening's or a panel's sizes on each side") + allowance,
       TDetailField::PanelAllowance},
  };
  const std::vector<TOptionRow> construction = ConstructionRows();
  rows.insert(rows.end(), construction.begin(), construction.end());
  const std::vector<TOptionRow> job = JobRows();
  rows.insert(rows.end(), job.begin(), job.end());
  return rows;
}

// Qt prints its own options only from QCommandLineParser::process(),
// which ends the program (and on Windows may show them in a message box):
// the common ones, as Qt's documentation lists them.
const QString kQtOptions = QStringLiteral(
    "\nQt's own options, which every Qt program takes:\n"
    "  -platform <name[:options]>  The platform plugin: xcb, wayland, offscreen, windows, ...\n"
    "  -platformpluginpath <path>  Where platform plugins are looked for.\n"
    "  -platformtheme <name>       The platform theme.\n"
    "  -plugin <plugin>            An extra plugin to load.\n"
    "  -qwindowgeometry <geometry> The main window's geometry (-geometry on X11).\n"
    "  -qwindowtitle <title>       The main window's title (-title on X11).\n"
    "  -qwindowicon <icon>         The main window's icon.\n"
    "  -style <style>              The widget style.\n"
    "  -stylesheet <file>          A style sheet for the widgets.\n"
    "  -reverse                    Right-to-left layout.\n"
    "  -display <display>          The X server to use (X11).\n");

const QString kExitStatuses = QStringLiteral(
    "\nExit status:\n"
    "  0  Written, or the help or the version printed. A piece that cannot be\n"
    "     cut (zero or negative as drawn) is written as drawn, with a warning on\n"
    "     standard error.\n"
    "  1  A file could not be read or written, the job file was refused, the\n"
    "     door failed the window's checks (their messages on standard error),\n"
    "     with --strict a piece cannot be cut (nothing is written), or what was\n"
    "     to be printed could not be.\n"
    "  2  A usage mistake: an option, a value or a file type not taken.\n");

// A real day, written in kDateForm.
bool IsIsoDate(const QString& text) {
  const QString form = QStringLiteral("yyyy-MM-dd");
  const QDate date = QDate::fromString(text, form);
  return date.isValid() && date.toString(form) == text;
}

// Whether the detail takes `text`: as the core reads it (SetDetail), an
// allowance no larger than the dialog's boxes go and a date a real day, so
// that a script's mistake ("tomorrow") is not printed on the sheet.
bool Takes(TDetailField field, const std::string& text) {
  door::TDrawingDetails probe;
  if (!door::SetDetail(probe, field, text)) return false;
  if (field == TDetailField::Date) return IsIsoDate(QtText(text));
  const std::optional<std::int64_t> number = door::DetailNumber(probe, field);
  return !number || *number <= kLargestAllowance;
}

// What a refused detail must be.
QString MustBe(TDetailField field) {
  switch (field) {
    case TDetailField::Unit:
      return Units();
    case TDetailField::Paper:
      return Papers();
    case TDetailField::Date:
      return QStringLiteral("a real date, ") + kDateForm;
    default:
      return QStringLiteral("a whole number from 0 to %1").arg(kLargestAllowance);
  }
}

class TReading {
 public:
  TReading() : Rows(OptionRows()) {
    Parser.setApplicationDescription(
        QStringLiteral("Draws a door divided into sections by mullions and reports its "
                       "openings; writes its sheet, or a job's, without a window."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    for (const TOptionRow& row : Rows) {
      Parser.addOption(QCommandLineOption(row.Name, row.Help, row.ValueName));
    }
    Parser.addOption(QCommandLineOption(
        kStrict, QStringLiteral("Fail, writing nothing, when a piece cannot be cut (zero or "
                                "negative as drawn), rather than warn.")));
    Parser.addPositionalArgument(
        QStringLiteral("job"),
        QStringLiteral("A job file (.doorjob) to open, or with --export to write whole."),
        QStringLiteral("[FILE.doorjob]"));
  }

  TCommand Read(const QStringList& arguments) {
    if (const auto missing = MissingValue(arguments)) {
      return Usage(QStringLiteral("Missing value after '%1'.").arg(*missing));
    }
    if (!Parser.parse(arguments)) return Usage(Parser.errorText());
    if (Parser.isSet(QStringLiteral("help-all"))) return TPrintAndExit{HelpText(kQtOptions), 0};
    if (Parser.isSet(QStringLiteral("help"))) return TPrintAndExit{HelpText(), 0};
    if (Parser.isSet(QStringLiteral("version"))) {
      return TPrintAndExit{QStringLiteral("doorsketch " DOORSKETCH_VERSION "\n"), 0};
    }
    const QStringList files = Parser.positionalArguments();
    if (kSlashQuestionAsksForHelp && files.contains(QStringLiteral("/?"))) {
      return TPrintAndExit{HelpText(), 0};
    }
    if (files.size() > 1) return Usage(QStringLiteral("Only one job file is taken."));
    const QString jobFile = files.value(0);

    const TOptionRow* doorOption = FirstGiven(DoorOption);
    const TOptionRow* jobOption = FirstGiven(JobOption);
    const bool stockList = Parser.isSet(kStockList);
    if (!Parser.isSet(kExport) && !stockList) {
      if (const TOptionRow* given = doorOption ? doorOption : jobOption) {
        return Usage(QStringLiteral("--%1 is taken with --%2 only.").arg(given->Name, kExport));
      }
      if (Parser.isSet(kStrict)) {
        return Usage(QStringLiteral("--%1 is taken with --%2 only.").arg(kStrict, kExport));
      }
      return TShowWindow{ArgumentText(jobFile)};
    }
    if (jobOption && jobFile.isEmpty()) {
      return Usage(QStringLiteral("--%1 is taken with a job file only.").arg(jobOption->Name));
    }
    if (!Parser.isSet(kExport)) return ReadExportJob({}, TExportFormat::Csv, jobFile);
    const QString output = Parser.value(kExport);
    const auto format = SheetFormatOfName(ArgumentText(output));
    if (!format || !WritesDoorAs(*format)) {
      return Usage(
          QStringLiteral("The file to export must end in %1.").arg(Extensions(WritesDoorAs)));
    }
    if (jobFile.isEmpty()) return ReadExportDoor(output, *format);
    if (!WritesJobAs(*format)) {
      return Usage(
          QStringLiteral("A job's file to export must end in %1.").arg(Extensions(WritesJobAs)));
    }
    if (doorOption) {
      return Usage(
          QStringLiteral("--%1 is not taken with a job file: the job has its doors and details.")
              .arg(doorOption->Name));
    }
    return ReadExportJob(output, *format, jobFile);
  }

 private:
  // Qt's parser takes whatever follows an option as its value, so that in
  // "--height --width 900" the height would be "--width". A value that
  // begins with two dashes is taken only after "=" ("--notes=--draft"):
  // the option before it is missing its value.
  std::optional<QString> MissingValue(const QStringList& arguments) const {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
      const QString& argument = arguments[i];
      if (argument == u"--") break;
      if (!argument.startsWith(u"--") || argument.contains(u'=')) continue;
      const QStringView name = QStringView(argument).sliced(2);
      if (std::none_of(Rows.begin(), Rows.end(),
                       [&](const TOptionRow& row) { return row.Name == name; })) {
        continue;
      }
      if (i + 1 == arguments.size() || arguments[i + 1].startsWith(u"--")) return argument;
      ++i;
    }
    return std::nullopt;
  }

  // Whether an option says something of the door, which only an export
  // of one door takes, or of a job's stock list.
  static bool DoorOption(const TOptionRow& row) {
    return !std::holds_alternative<TOutputFile>(row.Sets) && !JobOption(row);
  }
  static bool JobOption(const TOptionRow& row) {
    return std::holds_alternative<TJobText>(row.Sets) ||
           std::holds_alternative<TWastePercent>(row.Sets);
  }

  const TOptionRow* FirstGiven(bool (*of)(const TOptionRow&)) const {
    for (const TOptionRow& row : Rows) {
      if (of(row) && Parser.isSet(row.Name)) return &row;
    }
    return nullptr;
  }

  // A length as the stock's options take it, checked before the job is
  // read, in the finest step any job may have; RunExport reads it again
  // in the job's own.
  static bool StockLengthTaken(const QString& text, std::int64_t low) {
    const door::TLengthRead read = door::ReadLength(CoreText(text), {door::kAllSteps.back()});
    return read.Steps && *read.Steps >= low * door::kAllSteps.back() &&
           *read.Steps <= kLargestAllowance * door::kAllSteps.back();
  }

  TCommand ReadExportJob(const QString& output, TExportFormat format, const QString& jobFile) {
    TExportJob job;
    job.Output = output;
    job.Format = format;
    job.JobFile = jobFile;
    job.Strict = Parser.isSet(kStrict);
    for (const TOptionRow& row : Rows) {
      if (!Parser.isSet(row.Name)) continue;
      const QString value = ArgumentText(Parser.value(row.Name));
      if (const auto* text = std::get_if<TJobText>(&row.Sets)) {
        // A file's name is kept as given, bytes and all (NamesAsGiven.h).
        job.*(*text) = *text == &TExportJob::StockList ? Parser.value(row.Name) : value;
      } else if (std::holds_alternative<TWastePercent>(row.Sets)) {
        const QByteArray bytes = value.toUtf8();
        const auto percent = door::TryFieldTextToInt(CoreView(bytes));
        if (!percent || *percent < 0 || *percent > kMostWaste) {
          return Usage(QStringLiteral("--%1 must be a whole number from 0 to %2.")
                           .arg(row.Name)
                           .arg(kMostWaste));
        }
        job.WastePercent = *percent;
      }
    }
    const bool stockList = Parser.isSet(kStockList);
    if (stockList && SheetFormatOfName(ArgumentText(job.StockList)) != TExportFormat::Csv) {
      return Usage(QStringLiteral("The stock list must end in .csv."));
    }
    if (Parser.isSet(kStockLength) && !stockList) {
      return Usage(QStringLiteral("--%1 is taken with --%2 only.").arg(kStockLength, kStockList));
    }
    if (Parser.isSet(kKerf) && !Parser.isSet(kStockLength)) {
      return Usage(QStringLiteral("--%1 is taken with --%2 only.").arg(kKerf, kStockLength));
    }
    if (Parser.isSet(kStockLength) && !StockLengthTaken(job.StockLength, 1)) {
      return Usage(QStringLiteral("--%1 must be a length from 1 to %2.")
                       .arg(kStockLength)
                       .arg(kLargestAllowance));
    }
    if (Parser.isSet(kKerf) && !StockLengthTaken(job.Kerf, 0)) {
      return Usage(
          QStringLiteral("--%1 must be a length from 0 to %2.").arg(kKerf).arg(kLargestAllowance));
    }
    return job;
  }

  TCommand ReadExportDoor(const QString& output, TExportFormat format) {
    TExportDoor door;
    door.Output = output;
    door.Format = format;
    door.Strict = Parser.isSet(kStrict);
    std::vector<std::pair<TDetailField, std::string>> detailTexts;
    std::vector<std::tuple<const TConstructionPart*, std::string, const TOptionRow*>> parts;
    for (const TOptionRow& row : Rows) {
      if (!Parser.isSet(row.Name)) continue;
      const QString value = ArgumentText(Parser.value(row.Name));
      if (const auto* text = std::get_if<TDoorText>(&row.Sets)) {
        door.*(*text) = value;
      } else if (std::holds_alternative<TSectionCount>(row.Sets)) {
        const QByteArray bytes = value.toUtf8();
        const auto sections = door::TryFieldTextToInt(CoreView(bytes));
        if (!sections || *sections < 1 || *sections > kMostSections) {
          QStringList counts;
          for (int count = 1; count <= kMostSections; ++count)
            counts.append(QString::number(count));
          return Usage(QStringLiteral("--%1 must be %2.").arg(row.Name, OneOf(counts)));
        }
        door.SectionIndex = *sections - 1;
      } else if (const auto* field = std::get_if<TDetailField>(&row.Sets)) {
        std::string given =
            *field == TDetailField::Unit && value == kNoUnit ? std::string() : CoreText(value);
        // An allowance in a finer step is a length, counted in steps.
        const door::TLengthFormat lengths = GivenLengthFormat();
        if (door::IsNumberDetail(*field) && lengths.StepsPerUnit > 1) {
          const door::TLengthRead length = door::ReadLength(given, lengths);
          if (length.Steps) given = std::to_string(*length.Steps);
        }
        if (!Takes(*field, given)) {
          return Usage(QStringLiteral("--%1 must be %2.").arg(row.Name, MustBe(*field)));
        }
        detailTexts.emplace_back(*field, given);
      } else if (const auto* part = std::get_if<TConstructionPart>(&row.Sets)) {
        parts.emplace_back(part, CoreText(value), &row);
      }
    }
    door.Details = door::ReadDetails(
                       [&](TDetailField field) -> std::optional<std::string> {
                         for (const auto& [given, text] : detailTexts) {
                           if (given == field) return text;
                         }
                         return std::nullopt;
                       },
                       StartDetails())
                       .Details;
    for (const auto& [part, text, row] : parts) {
      if (!part->Set(door.Details, text)) {
        return Usage(QStringLiteral("--%1 must be %2.").arg(row->Name, part->MustBe));
      }
    }
    // In a finer step than the unit, the sizes are lengths ("80 1/4"),
    // counted in steps for the fields' reader and checks.
    const door::TLengthFormat lengths = door::LengthFormatOf(door.Details);
    if (lengths.StepsPerUnit > 1) {
      for (const TOptionRow& row : Rows) {
        const auto* text = std::get_if<TDoorText>(&row.Sets);
        if (!text || !Parser.isSet(row.Name)) continue;
        const door::TLengthRead length = door::ReadLength(CoreText(door.*(*text)), lengths);
        if (!length.Steps) {
          return Usage(QStringLiteral("--%1 is %2.").arg(row.Name, QtText(length.Refusal)));
        }
        door.*(*text) = QString::number(*length.Steps);
      }
    }
    return door;
  }

  // The length format the unit and step given make, before the details
  // are read whole.
  door::TLengthFormat GivenLengthFormat() const {
    door::TDrawingDetails given;
    for (const TDetailField field : {TDetailField::Unit, TDetailField::Step}) {
      for (const TOptionRow& row : Rows) {
        const auto* sets = std::get_if<TDetailField>(&row.Sets);
        if (sets && *sets == field && Parser.isSet(row.Name)) {
          door::SetDetail(given, field, CoreText(ArgumentText(Parser.value(row.Name))));
        }
      }
    }
    return door::LengthFormatOf(given);
  }

  TPrintAndExit Usage(const QString& problem) const {
    return {QStringLiteral("doorsketch: %1\n\n%2").arg(problem, HelpText()), 2};
  }

  // Qt's help text names the program by the path it was started as; the
  // program's name reads better, wherever it lives.
  QString HelpText(const QString& more = {}) const {
    QString text = Parser.helpText();
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) {
      text.replace(QStringLiteral("Usage: %1 ").arg(arguments.constFirst()),
                   QStringLiteral("Usage: doorsketch "));
    }
    return text + more + kExitStatuses;
  }

  std::vector<TOptionRow> Rows;
  QCommandLineParser Parser;
};

}  // namespace

TCommand ReadCommandLine(const QStringList& arguments) { return TReading().Read(arguments); }

bool NeedsNoDisplay(int argc, const char* const* argv) {
  // Qt's own options, which it also takes with two dashes, and whether
  // each takes the next argument as its value; they may come with a job
  // file that opens the window.
  struct TQtOption {
    std::string_view Name;
    bool TakesValue;
  };
  constexpr TQtOption kQtOptions[] = {{"platform", true},        {"platformpluginpath", true},
                                      {"platformtheme", true},   {"plugin", true},
                                      {"qwindowgeometry", true}, {"geometry", true},
                                      {"qwindowtitle", true},    {"title", true},
                                      {"qwindowicon", true},     {"icon", true},
                                      {"style", true},           {"stylesheet", true},
                                      {"session", true},         {"name", true},
                                      {"display", true},         {"qmljsdebugger", false},
                                      {"reverse", false},        {"widgetcount", false},
                                      {"nograb", false},         {"dograb", false},
                                      {"sync", false},           {"testability", false}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (kSlashQuestionAsksForHelp && argument == "/?") return true;
    // A file to open, or "-".
    if (argument.size() < 2 || argument.front() != '-') continue;
    const std::string_view option = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = option.find('=');
    const std::string_view name = option.substr(0, equals);
    const auto* qt = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                  [&](const TQtOption& known) { return known.Name == name; });
    // Every option of ours asks for no window, and a mistake ends in the
    // usage message: either way no display is needed.
    if (qt == std::end(kQtOptions)) return true;
    if (qt->TakesValue && equals == std::string_view::npos) ++i;
  }
  return false;
}
