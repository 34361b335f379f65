#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "FormDesign.h"
#include "MainWindow.h"

int main(int argc, char* argv[]) {
  TForm1::UseWholeDevicePixelRatios();
  QApplication application(argc, argv);
  // Titles the message boxes; the window's own title already says it, so
  // Qt does not append it there.
  QApplication::setApplicationDisplayName(QStringLiteral("Door Sketch"));
  // The icon's PNG sizes compiled in by Install.cmake, and the desktop entry
  // it installs, through which Wayland finds the icon and the name.
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128}) {
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size));
  }
  QApplication::setWindowIcon(icon);
  QApplication::setDesktopFileName(QStringLiteral("org.example.doorsketch"));
  // The controls are made in the form's font, not only given it once they
  // exist: a control made in the application's font lays its text out in
  // that font first, loading a font the window never shows (a third of a
  // MiB at start-up). Message boxes keep the application's font.
  const QFont applicationFont = QApplication::font();
  const design::TDesignScale scale(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
  QApplication::setFont(design::ArialFont(scale.FontPx(design::kFormFontPx)));
  TForm1 Form1;
  QApplication::setFont(applicationFont);
  Form1.show();
  return application.exec();
}
