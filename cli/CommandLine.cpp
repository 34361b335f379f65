#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "CoreText.h"
#include "DetailTexts.h"
#include "FieldConversion.h"

namespace {

// The options, named once for the parser and for reading them back.
struct TOptions {
  QCommandLineOption Export{QStringLiteral("export"),
                            QStringLiteral("Write the sheet to <file> and show no window; its "
                                           "extension gives the format: .pdf, .svg, .png or .csv "
                                           "(the cut list)."),
                            QStringLiteral("file")};
  QCommandLineOption Height{QStringLiteral("height"), QStringLiteral("The door's height (2100)."),
                            QStringLiteral("n")};
  QCommandLineOption Width{QStringLiteral("width"), QStringLiteral("The door's width (1018)."),
                           QStringLiteral("n")};
  QCommandLineOption MullionHeight{QStringLiteral("mullion-height"),
                                   QStringLiteral("The mullion's height above the base (500)."),
                                   QStringLiteral("n")};
  QCommandLineOption MullionWidth{QStringLiteral("mullion-width"),
                                  QStringLiteral("The mullion width (35)."), QStringLiteral("n")};
  QCommandLineOption Sections{QStringLiteral("sections"),
                              QStringLiteral("The number of subframes, 1 to 4 (2)."),
                              QStringLiteral("n")};
  QCommandLineOption Unit{QStringLiteral("unit"),
                          QStringLiteral("The unit: none, mm, cm, m or in (none)."),
                          QStringLiteral("unit")};
  QCommandLineOption Paper{QStringLiteral("paper"),
                           QStringLiteral("The paper: A4, A3 or Letter (A4)."),
                           QStringLiteral("paper")};
  QCommandLineOption Job{QStringLiteral("job"), QStringLiteral("The title block's Job."),
                         QStringLiteral("text")};
  QCommandLineOption Customer{QStringLiteral("customer"),
                              QStringLiteral("The title block's Customer."),
                              QStringLiteral("text")};
  QCommandLineOption Reference{QStringLiteral("reference"),
                               QStringLiteral("The door's reference in the title block."),
                               QStringLiteral("text")};
  QCommandLineOption DrawnBy{QStringLiteral("drawn-by"),
                             QStringLiteral("The title block's Drawn by."), QStringLiteral("text")};
  QCommandLineOption Date{QStringLiteral("date"),
                          QStringLiteral("The sheet's date, ISO 8601 (today)."),
                          QStringLiteral("date")};
  QCommandLineOption Notes{QStringLiteral("notes"), QStringLiteral("The title block's Notes."),
                           QStringLiteral("text")};
  QCommandLineOption JointAllowance{
      QStringLiteral("joint-allowance"),
      QStringLiteral("Added to a member's length at each end that joins another (0)."),
      QStringLiteral("n")};
  QCommandLineOption PanelAllowance{QStringLiteral("panel-allowance"),
                                    QStringLiteral("Added to an opening's sizes on each side (0)."),
                                    QStringLiteral("n")};

  // Those that say something of the door, which a job file has already.
  QList<const QCommandLineOption*> DoorOptions() const {
    return {&Height, &Width, &MullionHeight, &MullionWidth, &Sections, &Reference};
  }
  QList<const QCommandLineOption*> DetailOptions() const {
    QList<const QCommandLineOption*> options;
    for (const door::TDetailField field : door::kDetailFields) {
      const QCommandLineOption* option = DetailOption(field);
      if (option && field != door::TDetailField::DoorRef) options.append(option);
    }
    return options;
  }
  // The option that gives a detail.
  const QCommandLineOption* DetailOption(door::TDetailField field) const {
    using door::TDetailField;
    for (const auto& [given, option] :
         {std::pair{TDetailField::Job, &Job}, std::pair{TDetailField::Customer, &Customer},
          std::pair{TDetailField::DoorRef, &Reference}, std::pair{TDetailField::DrawnBy, &DrawnBy},
          std::pair{TDetailField::Date, &Date}, std::pair{TDetailField::Notes, &Notes},
          std::pair{TDetailField::Unit, &Unit}, std::pair{TDetailField::Paper, &Paper},
          std::pair{TDetailField::JointAllowance, &JointAllowance},
          std::pair{TDetailField::PanelAllowance, &PanelAllowance}}) {
      if (given == field) return option;
    }
    return nullptr;
  }
};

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

std::optional<std::int32_t> Whole(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return door::TryFieldTextToInt(CoreView(bytes));
}

class TReading {
 public:
  TReading() {
    Parser.setApplicationDescription(
        QStringLiteral("Draws a door divided into sections by mullions and reports its "
                       "openings; writes its sheet, or a job's, without a window."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    for (const QCommandLineOption* option :
         {&Options.Export, &Options.Height, &Options.Width, &Options.MullionHeight,
          &Options.MullionWidth, &Options.Sections, &Options.Unit, &Options.Paper,
          &Options.Reference, &Options.Job, &Options.Customer, &Options.DrawnBy, &Options.Date,
          &Options.Notes, &Options.JointAllowance, &Options.PanelAllowance}) {
      Parser.addOption(*option);
    }
    Parser.addPositionalArgument(
        QStringLiteral("job"),
        QStringLiteral("A job file (.doorjob) to open, or with --export to write whole."),
        QStringLiteral("[FILE.doorjob]"));
  }

  TCommand Read(const QStringList& arguments) {
    if (!Parser.parse(arguments)) return Usage(Parser.errorText());
    if (Parser.isSet(QStringLiteral("help-all"))) return TPrintAndExit{HelpText() + kQtOptions, 0};
    if (Parser.isSet(QStringLiteral("help"))) return TPrintAndExit{HelpText(), 0};
    if (Parser.isSet(QStringLiteral("version"))) {
      return TPrintAndExit{QStringLiteral("doorsketch " DOORSKETCH_VERSION "\n"), 0};
    }
    const QStringList files = Parser.positionalArguments();
    if (files.size() > 1) return Usage(QStringLiteral("Only one job file is taken."));
    const QString jobFile = files.value(0);

    if (!Parser.isSet(Options.Export)) {
      for (const auto* option : Options.DoorOptions() + Options.DetailOptions()) {
        if (Parser.isSet(*option)) {
          return Usage(
              QStringLiteral("--%1 is taken with --export only.").arg(option->names().first()));
        }
      }
      return TShowWindow{jobFile};
    }
    const QString output = Parser.value(Options.Export);
    const auto format = SheetFormatOfName(output);
    if (!format)
      return Usage(QStringLiteral("The file to export must end in .pdf, .svg, .png or .csv."));
    if (!jobFile.isEmpty()) {
      for (const auto* option : Options.DoorOptions() + Options.DetailOptions()) {
        if (Parser.isSet(*option)) {
          return Usage(QStringLiteral(
                           "--%1 is not taken with a job file: the job has its doors and details.")
                           .arg(option->names().first()));
        }
      }
      return TExportJob{output, *format, jobFile};
    }
    return ReadExportDoor(output, *format);
  }

 private:
  TCommand ReadExportDoor(const QString& output, door::TExportFormat format) {
    TExportDoor door;
    door.Output = output;
    door.Format = format;
    const auto take = [&](const QCommandLineOption& option, QString& into) {
      if (Parser.isSet(option)) into = Parser.value(option);
    };
    take(Options.Height, door.DoorH);
    take(Options.Width, door.DoorW);
    take(Options.MullionHeight, door.MullionHOB);
    take(Options.MullionWidth, door.MullionW);
    if (Parser.isSet(Options.Sections)) {
      const auto sections = Whole(Parser.value(Options.Sections));
      if (!sections || *sections < 1 || *sections > 4) {
        return Usage(QStringLiteral("--sections must be 1, 2, 3 or 4."));
      }
      door.SectionIndex = *sections - 1;
    }
    const door::TDetailsRead read =
        door::ReadDetails([&](door::TDetailField field) -> std::optional<std::string> {
          const QCommandLineOption* option = Options.DetailOption(field);
          if (!option || !Parser.isSet(*option)) return std::nullopt;
          const QString value = Parser.value(*option);
          // The window's name for no unit, which the details spell "".
          if (field == door::TDetailField::Unit && value == u"none") return std::string();
          return CoreText(value);
        });
    if (!read.Refused.empty()) {
      const door::TDetailField field = read.Refused.front();
      const QString name = Options.DetailOption(field)->names().constFirst();
      switch (field) {
        case door::TDetailField::Unit:
          return Usage(QStringLiteral("--%1 must be none, mm, cm, m or in.").arg(name));
        case door::TDetailField::Paper:
          return Usage(QStringLiteral("--%1 must be A4, A3 or Letter.").arg(name));
        default:
          return Usage(QStringLiteral("--%1 must be a whole number, 0 or more.").arg(name));
      }
    }
    door.Details = read.Details;
    return door;
  }

  TPrintAndExit Usage(const QString& problem) const {
    return {QStringLiteral("doorsketch: %1\n\n%2").arg(problem, HelpText()), 2};
  }

  // Qt's help text names the program by the path it was started as; the
  // program's name reads better, wherever it lives.
  QString HelpText() const {
    QString text = Parser.helpText();
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) {
      text.replace(QStringLiteral("Usage: %1 ").arg(arguments.constFirst()),
                   QStringLiteral("Usage: doorsketch "));
    }
    return text;
  }

  TOptions Options;
  QCommandLineParser Parser;
};

}  // namespace

TCommand ReadCommandLine(const QStringList& arguments) { return TReading().Read(arguments); }

bool NeedsNoDisplay(int argc, const char* const* argv) {
  // Qt's own options, which it also takes with two dashes; they may come
  // with a job file that opens the window.
  constexpr std::string_view kQtOptions[] = {
      "platform",      "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
      "geometry",      "qwindowtitle",       "title",         "qwindowicon", "icon",
      "style",         "stylesheet",         "reverse",       "session",     "name",
      "display",       "widgetcount",        "nograb",        "dograb",      "sync",
      "qmljsdebugger", "testability"};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "-h" || argument == "-?" || argument == "-v") return true;
    if (!argument.starts_with("--")) continue;
    // Every option of ours but these asks for no window, or is a mistake
    // that ends in the usage message: either way no display is needed.
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    if (std::find(std::begin(kQtOptions), std::end(kQtOptions), name) == std::end(kQtOptions)) {
      return true;
    }
  }
  return false;
}
