// Writes the shop drawing of a door as the window saves it, for the
// README and the docs: the real window, offscreen, with the initial values
// and the chosen section count, pressed and then saved.
//   export_samples SECTIONS FILE...    each FILE .pdf, .svg or .png
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "Application.h"
#include "CoreText.h"
#include "ExportActions.h"
#include "ExportName.h"
#include "MainWindow.h"
#include "RadioGroup.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  const QStringList args = QApplication::arguments().mid(1);
  bool ok = false;
  const int sections = args.value(0).toInt(&ok);
  if (!ok || sections < 1 || sections > 4 || args.size() < 2) {
    std::fprintf(stderr, "usage: export_samples SECTIONS FILE...\n");
    return 2;
  }
  TForm1 form = TForm1::Create();
  form.show();
  form.NbrFramesGrp->SetItemIndex(sections - 1);
  form.DrawBtnClick();
  for (const QString& file : args.mid(1)) {
    const door::TExportTarget target = door::ExportTarget(CoreText(file), door::TExportFormat::Pdf);
    if (!form.ExportActions->Save(QtText(target.FileName), target.Format)) return 1;
    std::printf("wrote %s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
  }
  return 0;
}
