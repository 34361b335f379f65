#include "Application.h"

#include <QIcon>

TApplication::TBeforeQt::TBeforeQt() {
  // The layout lands on whole device pixels only with a whole device pixel
  // ratio; Qt takes the policy when it sets up the screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

TApplication::TApplication(int& argc, char** argv) : Application_(argc, argv) {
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
}
