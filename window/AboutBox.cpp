#include "AboutBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// A path or an address on a line of its own, read whole: wrapped at a
// blank or a slash it would read as two, and pasted as two.
QString OwnLine(const QString& html) {
  return QStringLiteral("<p style=\"white-space:pre; margin-left:12px\">%1</p>").arg(html);
}

QString Link(const QString& url) {
  return OwnLine(QStringLiteral("<a href=\"%1\">%1</a>").arg(Escaped(url)));
}

// Qt's message box wraps its text at 500 pixels on any screen: at 96 dpi
// that width, on another screen as much wider as its text is.
void KeepProportions(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label || !box.layout()) return;
  const double perInch = box.logicalDpiX() > 0 ? box.logicalDpiX() / 96.0 : 1.0;
  const QMargins margins = box.layout()->contentsMargins();
  label->setMinimumWidth(qRound(500 * perInch) - margins.left() - margins.right());
}

// Where the source of the Qt the program runs on is had: the very source
// its DLLs are built from, where the program ships them.
#ifdef DOORSKETCH_QT_BASE_VERSION
QString QtSourcePlace() {
  const QString base = QStringLiteral(DOORSKETCH_QT_BASE_VERSION);
  const QString snapshot = QStringLiteral("https://snapshot.debian.org/package/qt6-base/%1/")
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(base)));
  QString svg;
  if (!QStringLiteral(DOORSKETCH_QT_SVG_SOURCE).isEmpty()) {
    svg = QStringLiteral("<p>Qt SVG is built from %1, from</p>%2")
              .arg(Escaped(QStringLiteral(DOORSKETCH_QT_SVG_SOURCE)),
                   Link(QStringLiteral(DOORSKETCH_QT_SVG_URL)));
  }
  return QStringLiteral(
             "<p>The Qt DLLs shipped with Door Sketch are built from Debian's qt6-base %1 "
             "source package with Debian's patches, from</p>%2"
             "<p>or, once a newer version has replaced it, from</p>%3%4"
             "<p>SOURCES.txt in that folder lists them.</p>")
      .arg(Escaped(base),
           Link(QStringLiteral("https://deb.debian.org/debian/pool/main/q/qt6-base/")),
           Link(snapshot), svg);
}
#elif defined(Q_OS_WIN)
QString QtSourcePlace() {
  return QStringLiteral(
      "<p>Its source is at <a href=\"https://download.qt.io/\">download.qt.io</a>.</p>");
}
#else
QString QtSourcePlace() {
  return QStringLiteral(
      "<p>Its source is at <a href=\"https://download.qt.io/\">download.qt.io</a> and in "
      "Debian's source packages (apt-get source qt6-base).</p>");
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
          "%3"
          "<p>Copyright \u00A9 %7 The Door Sketch authors. Licence: proprietary, all rights "
          "reserved.</p>"
          "<p>Built with Qt %4, running on Qt %5. Qt is used under the GNU Lesser General Public "
          "License version 3; its licence texts are in</p>%6%8")
          .arg(QStringLiteral(DOORSKETCH_VERSION), Escaped(QStringLiteral(DOORSKETCH_DESCRIPTION)),
               Link(homepage), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()),
               OwnLine(Escaped(QtLicencePlace())), QStringLiteral(DOORSKETCH_COPYRIGHT_YEAR),
               QtSourcePlace());
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Door Sketch"), text, QMessageBox::Ok,
                  owner);
  box.setTextFormat(Qt::RichText);
  box.setTextInteractionFlags(Qt::TextBrowserInteraction);
  QPushButton* aboutQt = box.addButton(QStringLiteral("About &Qt"), QMessageBox::ActionRole);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  KeepProportions(box);
  // A message box closes on any of its buttons; after Qt's own box the
  // program's comes back, as it does where About Qt opens over it.
  for (;;) {
    box.exec();
    if (box.clickedButton() != aboutQt) return;
    QMessageBox::aboutQt(owner);
  }
}
