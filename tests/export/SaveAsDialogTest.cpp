// Save As through the real window offscreen and Qt's own file dialog: the
// name and type it suggests, the type a typed name saves as, the folder
// and type it opens with the next time, in a later run too, and the
// question before an existing file is replaced.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "ExportActions.h"
#include "ExportHarness.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "SheetSvg.h"
#include "WindowHarness.h"

namespace {

using doortest::FilesIn;
using doortest::NewFile;
using doortest::OldFile;
using doortest::ShowActive;
using doortest::TModalHandler;
using doortest::TTarget;

}  // namespace

class TSaveAsDialogTest : public doortest::TExportFixture {
  Q_OBJECT

 private slots:
  void saveAsThroughTheDialog_data();
  void saveAsThroughTheDialog();
  void saveAsOpensWhereTheLastSaveWent();
  void replaceQuestion_data();
  void replaceQuestion();
};

void TSaveAsDialogTest::saveAsThroughTheDialog_data() {
  QTest::addColumn<QString>("typed");  // empty: the suggested name
  QTest::addColumn<QString>("type");   // empty: the type the dialog offers
  QTest::addColumn<TTarget>("written");
  QTest::addColumn<QByteArray>("magic");
  QTest::addColumn<QStringList>("questions");  // the program's own
  QTest::addColumn<int>("answer");             // to every question; none: No

  const QByteArray pdf("%PDF-"), png("\x89PNG");
  const QStringList none;
  QTest::newRow("suggested name") << ""
                                  << "" << NewFile(QStringLiteral("door-1018x2100-2.pdf")) << pdf
                                  << none << int(QMessageBox::NoButton);
  QTest::newRow("extension picks the type")
      << "door.png"
      << "" << NewFile(QStringLiteral("door.png")) << png << none << int(QMessageBox::NoButton);
  if (kWritesSvg) {
    QTest::newRow("no extension takes the chosen type")
        << "drawing"
        << "SVG drawing (*.svg)" << NewFile(QStringLiteral("drawing.svg")) << QByteArray("<?xml")
        << none << int(QMessageBox::NoButton);
  } else {
    QTest::newRow("no extension takes the chosen type")
        << "drawing"
        << "PDF document (*.pdf)" << NewFile(QStringLiteral("drawing.pdf")) << pdf << none
        << int(QMessageBox::NoButton);
  }
  const QByteArray csv("Piece,Quantity,Length,Width,Unit\r\n");
  QTest::newRow("csv extension writes the cut list")
      << "cuts.csv"
      << "" << NewFile(QStringLiteral("cuts.csv")) << csv << none << int(QMessageBox::NoButton);
  QTest::newRow("cut list chosen")
      << "cuts"
      << "Cut list (*.csv)" << NewFile(QStringLiteral("cuts.csv")) << csv + "Stile,1,2100,35,\r\n"
      << none << int(QMessageBox::NoButton);
  QTest::newRow("offered extension keeps its type, another chosen")
      << "plan.pdf"
      << "PNG image (*.png)" << NewFile(QStringLiteral("plan.pdf")) << pdf << none
      << int(QMessageBox::NoButton);
  QTest::newRow("other extension gets the chosen one")
      << "door.v2"
      << "PNG image (*.png)" << NewFile(QStringLiteral("door.v2.png")) << png << none
      << int(QMessageBox::NoButton);
  // The dialog saw "old", which does not exist; "old.pdf" does, and the
  // answer No keeps it.
  const QByteArray old("an old file");
  QTest::newRow("added extension names an existing file")
      << "old"
      << "" << OldFile(QStringLiteral("old.pdf"), old) << old
      << QStringList{QStringLiteral("\u201C%1\u201D already exists.\nDo you want to replace it?")}
      << int(QMessageBox::NoButton);
  // Typed with its extension, the dialog itself asks; the program asks no
  // more.
  QTest::newRow("typed name of an existing file, replaced")
      << "old.pdf"
      << "" << OldFile(QStringLiteral("old.pdf"), old) << pdf << none << int(QMessageBox::Yes);
}

void TSaveAsDialogTest::saveAsThroughTheDialog() {
  QFETCH(QString, typed);
  QFETCH(QString, type);
  QFETCH(TTarget, written);
  QFETCH(QByteArray, magic);
  QFETCH(QStringList, questions);
  QFETCH(int, answer);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  doortest::Press(form, doortest::InitialEntry());
  const QString target = written(Folder_->path());
  QVERIFY(!target.isEmpty());

  QString suggested, offeredType;
  TModalHandler<QFileDialog> dialog(
      [&](QFileDialog& box) {
        suggested = QFileInfo(box.selectedFiles().value(0)).fileName();
        offeredType = box.selectedNameFilter();
        if (!type.isEmpty()) {
          // As a user picks it, from the list of types.
          auto* types = box.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
          QVERIFY(types);
          const int index = types->findText(type);
          QVERIFY(index >= 0);
          types->setCurrentIndex(index);
          emit types->activated(index);
        }
        box.setDirectory(Folder_->path());
        doortest::TypeFileName(box, typed.isEmpty() ? suggested : typed);
        QMetaObject::invokeMethod(&box, &QDialog::accept);
      },
      QMessageBox::StandardButton(answer));
  form.DrawBtn->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(dialog.Handled());
  for (QString& question : questions) question = question.arg(QDir::toNativeSeparators(target));
  // Qt's dialog asks in words of its own, without the program's quotes.
  QCOMPARE(dialog.Messages().filter(QStringLiteral("\u201C")), questions);
  QCOMPARE(suggested, QStringLiteral("door-1018x2100-2.pdf"));
  QCOMPARE(offeredType, QStringLiteral("PDF document (*.pdf)"));

  QCOMPARE(FilesIn(Folder_->path()), QStringList{QFileInfo(target).fileName()});
  QFile file(target);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY2(file.readAll().startsWith(magic), qPrintable(target));
}

// The first Save As opens in the Documents folder with PDF; the next, in
// a later run too, where the last went and with the type it saved.
void TSaveAsDialogTest::saveAsOpensWhereTheLastSaveWent() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
  const QString folder = Folder_->filePath(QStringLiteral("plans"));
  QVERIFY(QDir().mkdir(folder));
  struct TOffer {
    QString Folder, Type, Name;
  };
  const auto saveAs = [&](const QString& typed) {
    TForm1 form = TForm1::Create();
    if (!ShowActive(form)) return TOffer{};
    doortest::Press(form, doortest::InitialEntry());
    TOffer offer;
    TModalHandler<QFileDialog> dialog([&](QFileDialog& box) {
      offer = {box.directory().absolutePath(), box.selectedNameFilter(),
               QFileInfo(box.selectedFiles().value(0)).fileName()};
      doortest::TypeFileName(box, folder + u'/' + typed);
      QMetaObject::invokeMethod(&box, &QDialog::accept);
    });
    form.ExportActions->SaveAs();
    return offer;
  };

  TOffer offer = saveAs(QStringLiteral("door.png"));
  QCOMPARE(offer.Folder, QDir(first).absolutePath());
  QCOMPARE(offer.Type, QStringLiteral("PDF document (*.pdf)"));
  QCOMPARE(offer.Name, QStringLiteral("door-1018x2100-2.pdf"));
  QCOMPARE(FilesIn(folder), QStringList{QStringLiteral("door.png")});

  // A window of its own, as after a restart: what it knows comes from the
  // settings file, which lies in the test's own folder.
  offer = saveAs(QStringLiteral("again.png"));
  QCOMPARE(offer.Folder, folder);
  QCOMPARE(offer.Type, QStringLiteral("PNG image (*.png)"));
  QCOMPARE(offer.Name, QStringLiteral("door-1018x2100-2.png"));
  QVERIFY(!FilesIn(Settings_->path()).isEmpty());

  // Each type is offered again, the cut list's too.
  saveAs(QStringLiteral("cuts.csv"));
  offer = saveAs(QStringLiteral("cuts2.csv"));
  QCOMPARE(offer.Type, QStringLiteral("Cut list (*.csv)"));
  QCOMPARE(offer.Name, QStringLiteral("door-1018x2100-2.csv"));
}

void TSaveAsDialogTest::replaceQuestion_data() {
  QTest::addColumn<QString>("answer");  // "Enter": the default answer
  QTest::addColumn<int>("dialogs");     // how often the dialog came up
  QTest::addColumn<bool>("replaced");
  QTest::newRow("No goes back to the dialog") << "No" << 2 << false;
  QTest::newRow("Enter is No") << "Enter" << 2 << false;
  QTest::newRow("Yes replaces") << "Yes" << 1 << true;
}

// "old" typed, "old.pdf" there: the program's question, No by default; No
// goes back to the dialog with the name as typed, which is then cancelled.
// The dialog's own question about a name as typed is not asked again.
void TSaveAsDialogTest::replaceQuestion() {
  QFETCH(QString, answer);
  QFETCH(int, dialogs);
  QFETCH(bool, replaced);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  doortest::Press(form, doortest::InitialEntry());
  const QString oldFile = OldFile(QStringLiteral("old.pdf"), "an old file")(Folder_->path());
  QVERIFY(!oldFile.isEmpty());
  QFile file(oldFile);

  QStringList defaults, offeredAgain;
  TModalHandler<QFileDialog> dialog(
      [&](QFileDialog& box) {
        box.setDirectory(Folder_->path());
        doortest::TypeFileName(box, QStringLiteral("old"));
        QMetaObject::invokeMethod(&box, &QDialog::accept);
      },
      answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No,
      [&](QMessageBox& box) {
        defaults.append(box.defaultButton() ? box.defaultButton()->text() : QString());
        if (answer != QLatin1String("Enter")) return;
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY2(!box.isVisible(), "Enter left the question open");
      });
  dialog.Again = [&](QFileDialog& box) {
    offeredAgain.append(QFileInfo(box.selectedFiles().value(0)).fileName());
    QMetaObject::invokeMethod(&box, &QDialog::reject);
  };
  form.ExportActions->SaveAs();

  QCOMPARE(dialog.Messages(),
           QStringList{QStringLiteral("\u201C%1\u201D already exists.\nDo you want to replace it?")
                           .arg(QDir::toNativeSeparators(file.fileName()))});
  QCOMPARE(defaults, QStringList{QStringLiteral("&No")});
  QCOMPARE(dialog.Shown, dialogs);
  if (dialogs > 1) QCOMPARE(offeredAgain, QStringList{QStringLiteral("old")});
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll().startsWith("%PDF-"), replaced);
  QCOMPARE(FilesIn(Folder_->path()), QStringList{QStringLiteral("old.pdf")});
}

int main(int argc, char* argv[]) { return doortest::ExportTestMain<TSaveAsDialogTest>(argc, argv); }

#include "SaveAsDialogTest.moc"
