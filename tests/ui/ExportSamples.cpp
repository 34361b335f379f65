// Writes the sheet of a door as the window saves it, for the README and
// the docs: the real window, offscreen, with the initial values (or those
// given) and the chosen section count, pressed and then saved, with the
// drawing details given (kept in Qt's test settings, never the user's).
//   export_samples [--door=H,W,HOB,MW] [--unit=mm] [--job=...] [--customer=...]
//                  [--ref=...] [--drawn-by=...] [--date=...] [--notes=...]
//                  [--joint=N] [--panel=N] SECTIONS FILE...
// Each FILE ends in .pdf, .svg, .png or .csv.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <cstdio>

#include "Application.h"
#include "DrawingDetails.h"
#include "ExportActions.h"
#include "ExportName.h"
#include "MainWindow.h"
#include "RadioGroup.h"

int main(int argc, char* argv[]) {
  QStandardPaths::setTestModeEnabled(true);
  TApplication application(argc, argv);
  QCommandLineParser parser;
  const QStringList options{
      QStringLiteral("door"),     QStringLiteral("unit"),  QStringLiteral("job"),
      QStringLiteral("customer"), QStringLiteral("ref"),   QStringLiteral("drawn-by"),
      QStringLiteral("date"),     QStringLiteral("notes"), QStringLiteral("joint"),
      QStringLiteral("panel"),    QStringLiteral("paper")};
  for (const QString& option : options) parser.addOption({option, option, QStringLiteral("value")});
  parser.process(QApplication::arguments());
  const QStringList args = parser.positionalArguments();
  bool ok = false;
  const int sections = args.value(0).toInt(&ok);
  if (!ok || sections < 1 || sections > 4 || args.size() < 2) {
    std::fprintf(stderr,
                 "usage: export_samples [--door=H,W,HOB,MW] [--unit=mm] ... SECTIONS FILE...\n");
    return 2;
  }
  const auto value = [&](const char* name) {
    return parser.value(QLatin1String(name)).toStdString();
  };
  door::TDrawingDetails details;
  details.Job = value("job");
  details.Customer = value("customer");
  details.DoorRef = value("ref");
  details.DrawnBy = value("drawn-by");
  details.Date = value("date");
  details.Notes = value("notes");
  details.Unit = door::UnitOfText(value("unit")).value_or(door::TUnit::None);
  details.Paper = door::PaperOfName(value("paper")).value_or(door::TPaper::A4);
  details.Allowances = {.Joint = parser.value(QStringLiteral("joint")).toInt(),
                        .Panel = parser.value(QStringLiteral("panel")).toInt()};

  TForm1 form = TForm1::Create();
  form.show();
  const QStringList door = parser.value(QStringLiteral("door")).split(u',', Qt::SkipEmptyParts);
  if (door.size() == 4) {
    form.DoorHEdt->setText(door[0]);
    form.DoorWEdt->setText(door[1]);
    form.MullionHOBEdt->setText(door[2]);
    form.MullionWEdt->setText(door[3]);
  }
  form.NbrFramesGrp->SetItemIndex(sections - 1);
  form.ExportActions->SetDetails(details);
  form.DrawBtnClick();
  for (const QString& file : args.mid(1)) {
    const door::TExportTarget target =
        door::ExportTarget(file.toStdString(), door::TExportFormat::Pdf);
    if (!form.ExportActions->Save(QString::fromStdString(target.FileName), target.Format)) return 1;
    std::printf("wrote %s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
  }
  return 0;
}
