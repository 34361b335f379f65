#include <QApplication>
#include <QIcon>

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
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
