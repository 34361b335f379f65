#include "AboutBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// Where the source of the Qt the program runs on is had: the very source
// its DLLs are built from, where the program ships them.
#ifdef DOORSKETCH_QT_BASE_VERSION
QString Link(const QString& url) {
  return QStringLiteral("<a href=\"%1\">%1</a>").arg(Escaped(url));
}

QString QtSourcePlace() {
  const QString base = QStringLiteral(DOORSKETCH_QT_BASE_VERSION);
  const QString snapshot = QStringLiteral("https://snapshot.debian.org/package/qt6-base/%1/")
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(base)));
  QString svg;
  if (!QStringLiteral(DOORSKETCH_QT_SVG_SOURCE).isEmpty()) {
    svg = QStringLiteral(", and Qt SVG from %1 (%2)")
              .arg(Escaped(QStringLiteral(DOORSKETCH_QT_SVG_SOURCE)),
                   Link(QStringLiteral(DOORSKETCH_QT_SVG_URL)));
  }
  return QStringLiteral(
             "the Qt DLLs shipped with Door Sketch are built from Debian's qt6-base %1 source "
             "package "
             "with Debian's patches (%2, or %3 once a newer version has replaced it)%4; "
             "SOURCES.txt in that folder lists them")
      .arg(Escaped(base),
           Link(QStringLiteral("https://deb.debian.org/debian/pool/main/q/qt6-base/")),
           Link(snapshot), svg);
}
#elif defined(Q_OS_WIN)
QString QtSourcePlace() {
  return QStringLiteral("its source is at <a href=\"https://download.qt.io/\">download.qt.io</a>");
}
#else
QString QtSourcePlace() {
  return QStringLiteral(
      "its source is at <a href=\"https://download.qt.io/\">download.qt.io</a> and in Debian's "
      "source packages (apt-get source qt6-base)");
}
#endif

}  // namespace

QString QtLicencePlace() {
#ifdef Q_OS_WIN
  // The installer and the ZIP put them beside the program's DLLs.
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/licences/Qt"));
#else
  // Debian's Qt packages each carry their copyright file.
  return QStringLiteral("/usr/share/doc/libqt6*/copyright");
#endif
}

void ShowAboutBox(QWidget* owner) {
  const QString homepage = QStringLiteral(DOORSKETCH_HOMEPAGE_URL);
  const QString text =
      QStringLiteral(
          "<p><b>Door Sketch %1</b></p>"
          "<p>%2.</p>"
          "<p><a href=\"%3\">%3</a></p>"
          "<p>Copyright \u00A9 %7 The Door Sketch authors. Licence: proprietary, all rights "
          "reserved.</p>"
          "<p>Built with Qt %4, running on Qt %5. Qt is used under the GNU Lesser General Public "
          "License version 3; its licence texts are in %6, and %8.</p>")
          .arg(QStringLiteral(DOORSKETCH_VERSION), Escaped(QStringLiteral(DOORSKETCH_DESCRIPTION)),
               Escaped(homepage), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()),
               Escaped(QtLicencePlace()), QStringLiteral(DOORSKETCH_COPYRIGHT_YEAR),
               QtSourcePlace());
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Door Sketch"), text, QMessageBox::Ok,
                  owner);
  box.setTextFormat(Qt::RichText);
  box.setTextInteractionFlags(Qt::TextBrowserInteraction);
  QPushButton* aboutQt = box.addButton(QStringLiteral("About &Qt"), QMessageBox::ActionRole);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  // A message box closes on any of its buttons; after Qt's own box the
  // program's comes back, as it does where About Qt opens over it.
  for (;;) {
    box.exec();
    if (box.clickedButton() != aboutQt) return;
    QMessageBox::aboutQt(owner);
  }
}
