#include "AboutBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QtGlobal>

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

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
          "<p>Copyright \u00A9 The Door Sketch authors. Licence: proprietary, all rights "
          "reserved.</p>"
          "<p>Built with Qt %4, running on Qt %5. Qt is used under the GNU Lesser General Public "
          "License version 3; its licence texts are in %6, and its source is at "
          "<a href=\"https://download.qt.io/\">download.qt.io</a>%7.</p>")
          .arg(QStringLiteral(DOORSKETCH_VERSION), Escaped(QStringLiteral(DOORSKETCH_DESCRIPTION)),
               Escaped(homepage), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()),
               Escaped(QtLicencePlace()),
#ifdef Q_OS_WIN
               QString()
#else
               QStringLiteral(" and in Debian's source packages (apt-get source qt6-base)")
#endif
          );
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
