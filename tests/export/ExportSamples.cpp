// Writes the sheet of a door as the window saves it, for the README and
// the docs: the real window, offscreen, with the initial values (or those
// given) and the chosen section count, pressed and then saved, with the
// drawing details given (kept in Qt's test settings, never the user's).
//   export_samples [--sizes=H,W,HOB,MW] [--unit=mm] [--job=...] [--customer=...]
//                  [--door=REFERENCE] [--drawnBy=...] [--date=...] [--notes=...]
//                  [--jointAllowance=N] [--panelAllowance=N] [--paper=A4] SECTIONS FILE...
// (the details by the names the job file gives them).
// Each FILE ends in .pdf, .svg, .png or .csv.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <cstdio>

#include "Application.h"
#include "DetailTexts.h"
#include "ExportActions.h"
#include "ExportName.h"
#include "MainWindow.h"
#include "RadioGroup.h"

int main(int argc, char* argv[]) {
  QStandardPaths::setTestModeEnabled(true);
  TApplication application(argc, argv);
  QCommandLineParser parser;
  const auto optionName = [](door::TDetailField field) {
    const std::string_view name = door::DetailName(field);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  };
  parser.addOption(
      {QStringLiteral("sizes"), QStringLiteral("H,W,HOB,MW"), QStringLiteral("value")});
  for (const door::TDetailField field : door::kDetailFields) {
    parser.addOption({optionName(field), optionName(field), QStringLiteral("value")});
  }
  parser.process(QApplication::arguments());
  const QStringList args = parser.positionalArguments();
  bool ok = false;
  const int sections = args.value(0).toInt(&ok);
  if (!ok || sections < 1 || sections > 4 || args.size() < 2) {
    std::fprintf(stderr,
                 "usage: export_samples [--door=H,W,HOB,MW] [--unit=mm] ... SECTIONS FILE...\n");
    return 2;
  }
  const door::TDetailsRead details =
      door::ReadDetails([&](door::TDetailField field) -> std::optional<std::string> {
        if (!parser.isSet(optionName(field))) return std::nullopt;
        return parser.value(optionName(field)).toStdString();
      });
  if (!details.Refused.empty()) {
    std::fprintf(stderr, "export_samples: --%s has no value of its kind\n",
                 qPrintable(optionName(details.Refused.front())));
    return 2;
  }

  TForm1 form = TForm1::Create();
  form.show();
  const QStringList door = parser.value(QStringLiteral("sizes")).split(u',', Qt::SkipEmptyParts);
  if (door.size() == 4) {
    form.DoorHEdt->setText(door[0]);
    form.DoorWEdt->setText(door[1]);
    form.MullionHOBEdt->setText(door[2]);
    form.MullionWEdt->setText(door[3]);
  }
  form.NbrFramesGrp->SetItemIndex(sections - 1);
  form.ExportActions->SetDetails(details.Details);
  form.DrawBtnClick();
  for (const QString& file : args.mid(1)) {
    const door::TExportTarget target =
        door::ExportTarget(file.toStdString(), door::TExportFormat::Pdf);
    if (!form.ExportActions->Save(QString::fromStdString(target.FileName), target.Format)) return 1;
    std::printf("wrote %s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
  }
  return 0;
}
