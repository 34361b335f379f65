#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "Bounds.h"
#include "CoreText.h"
#include "DetailTexts.h"
#include "FieldConversion.h"
#include "NamesAsGiven.h"
#include "ShopDrawingSvg.h"

namespace {

using door::TDetailField;
using door::TExportFormat;

// The largest allowance taken, as the job file and the Drawing Details
// dialog take it.
constexpr std::int64_t kLargestAllowance = door::kMaxAllowance;

// The section counts the window offers, 1 up to this.
constexpr int kMostSections = 4;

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

// What an option sets: the file to write, one of the door's four field
// texts, its section count, or a drawing detail.
struct TOutputFile {};
struct TSectionCount {};
using TDoorText = QString TExportDoor::*;
using TSets = std::variant<TOutputFile, TDoorText, TSectionCount, TDetailField>;

// Every option of ours takes a value; the help lists them in this order.
struct TOptionRow {
  QString Name;
  QString ValueName;
  QString Help;
  TSets Sets;
};

std::vector<TOptionRow> OptionRows() {
  const TExportDoor initial;
  const door::TDrawingDetails details;
  const auto given = [](const QString& text) { return QStringLiteral(" (%1).").arg(text); };
  const auto doorText = [&](TDoorText text) { return given(initial.*text); };
  const QString allowance = QStringLiteral(", 0 to %1").arg(kLargestAllowance) +
                            given(QtText(door::DetailText(details, TDetailField::JointAllowance)));
  const QString n = QStringLiteral("n");
  const QString text = QStringLiteral("text");
  return {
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
      {QStringLiteral("joint-allowance"), n,
       QStringLiteral("Added to a member's length at each end that joins another") + allowance,
       TDetailField::JointAllowance},
      {QStringLiteral("panel-allowance"), n,
       QStringLiteral("Added to an opening's sizes on each side") + allowance,
       TDetailField::PanelAllowance},
  };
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
    "  0  Written, or the help or the version printed.\n"
    "  1  A file could not be read or written, the job file was refused, the\n"
    "     door failed the window's checks (their messages on standard error),\n"
    "     or what was to be printed could not be.\n"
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
    if (files.size() > 1) return Usage(QStringLiteral("Only one job file is taken."));
    const QString jobFile = files.value(0);

    const TOptionRow* doorOption = FirstDoorOptionGiven();
    if (!Parser.isSet(kExport)) {
      if (doorOption) {
        return Usage(
            QStringLiteral("--%1 is taken with --%2 only.").arg(doorOption->Name, kExport));
      }
      return TShowWindow{ArgumentText(jobFile)};
    }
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
    return TExportJob{output, *format, jobFile};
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

  // The first option given that says something of the door, which only
  // an export of one door takes.
  const TOptionRow* FirstDoorOptionGiven() const {
    for (const TOptionRow& row : Rows) {
      if (!std::holds_alternative<TOutputFile>(row.Sets) && Parser.isSet(row.Name)) return &row;
    }
    return nullptr;
  }

  TCommand ReadExportDoor(const QString& output, TExportFormat format) {
    TExportDoor door;
    door.Output = output;
    door.Format = format;
    std::vector<std::pair<TDetailField, std::string>> detailTexts;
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
        const std::string given =
            *field == TDetailField::Unit && value == kNoUnit ? std::string() : CoreText(value);
        if (!Takes(*field, given)) {
          return Usage(QStringLiteral("--%1 must be %2.").arg(row.Name, MustBe(*field)));
        }
        detailTexts.emplace_back(*field, given);
      }
    }
    door.Details = door::ReadDetails([&](TDetailField field) -> std::optional<std::string> {
                     for (const auto& [given, text] : detailTexts) {
                       if (given == field) return text;
                     }
                     return std::nullopt;
                   }).Details;
    return door;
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
