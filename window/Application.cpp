#include "Application.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>

#include "ScaledIndicators.h"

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
  // it installs, through which Wayland finds the icon and the name. Read as
  // PNG, said outright: a reader left to find the format first asks every
  // image format plugin installed, and so loads them all (with libjpeg),
  // some 2 ms and 0.3 MiB of every start.
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128}) {
    QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImageReader(&reader));
  }
  QApplication::setWindowIcon(icon);
  QApplication::setDesktopFileName(QStringLiteral("org.example.doorsketch"));
  // The proxy takes the platform's style over rather than making another.
  if (QStyle* platform = QApplication::style(); TScaledIndicatorStyle::Mends(*platform))
    QApplication::setStyle(new TScaledIndicatorStyle(platform));
}
