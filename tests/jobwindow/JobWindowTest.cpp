// The Job window, offscreen, driven through the main window's keys and
// its own: adding the door drawn last, editing in place, reordering, a
// door handed back to the fields, saving and opening, and the question
// about unsaved changes.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <variant>

#include "ExportFileTypes.h"
#include "FormDriver.h"
#include "JobFile.h"
#include "JobLink.h"
#include "JobTableModel.h"
#include "JobWindow.h"
#include "MainWindow.h"
#include "PdfReadBack.h"
#include "RadioGroup.h"
#include "RecentJobs.h"
#include "SampleDoors.h"
#include "SheetExport.h"
#include "WindowHarness.h"

namespace {

QStringList References(const door::TJob& job) {
  QStringList references;
  for (const auto& door : job.Doors) references.append(QString::fromStdString(door.Reference));
  return references;
}

// Types into a cell as a user does: the cell's editor opened in place,
// its text replaced, Enter.
void TypeInto(QTableView& table, const QModelIndex& index, const QString& text) {
  table.setCurrentIndex(index);
  table.edit(index);
  auto* editor = table.viewport()->findChild<QLineEdit*>();
  QVERIFY(editor);
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits the text once the key's event has been handled.
  QCoreApplication::processEvents();
}

}  // namespace

class TJobWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void addEditAndReorder();
  void quantityEditedInPlace_data();
  void quantityEditedInPlace();
  void doorHandedBack();
  void saveOpenAndRecent();
  void openRefusedLeavesTheJob();
  void unsavedChanges_data();
  void unsavedChanges();
  void jobDetailsEdited();
  void jobChangedOnDisk_data();
  void jobChangedOnDisk();
  void exportJobWritesTheChosenType_data();
  void exportJobWritesTheChosenType();

 private:
  QTemporaryDir Dir_;
};

void TJobWindowTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  // Qt's own file dialog, which a test can fill in, where the platform
  // has one of its own (Windows).
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QVERIFY(Dir_.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     Dir_.filePath(QStringLiteral("settings")));
}

void TJobWindowTest::addEditAndReorder() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  QVERIFY(!form.JobLink->AddDoorAction->isEnabled());  // nothing drawn yet
  form.DrawBtnClick();
  QTest::keyClick(&form, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
  TJobWindow& job = form.JobLink->Window();
  QVERIFY(job.isVisible());
  QCOMPARE(job.Job().Doors.size(), 1u);
  QCOMPARE(job.Job().Doors[0].Spec, doortest::kInitialDoor);
  QVERIFY(job.isWindowModified());
  QCOMPARE(job.windowTitle(), QStringLiteral("Untitled job[*] \u2014 Job"));

  doortest::Press(form, {QStringLiteral("35"), QStringLiteral("500"), QStringLiteral("900"),
                         QStringLiteral("2000"), 0});
  form.JobLink->AddDoorAction->trigger();
  doortest::Press(form, {QStringLiteral("35"), QStringLiteral("500"), QStringLiteral("1200"),
                         QStringLiteral("2200"), 3});
  job.AddDoorAction->trigger();  // the Job window's own Add Door
  QCOMPARE(References(job.Job()), (QStringList{"D1", "D2", "D3"}));
  QCOMPARE(job.Job().Doors[2].Spec.Frames, 4);
  // The table shows the opening sizes the summary gives.
  QCOMPARE(job.Model->index(0, TJobTableModel::UpperOpenings).data().toString(),
           QStringLiteral("456 W x 1530 H"));

  job.Table->setCurrentIndex(job.Model->index(0, 0));
  QVERIFY(!job.MoveUpAction->isEnabled());
  job.MoveDownAction->trigger();
  QCOMPARE(References(job.Job()), (QStringList{"D2", "D1", "D3"}));
  QCOMPARE(job.Table->currentIndex().row(), 1);  // the moved door stays selected
  job.MoveDownAction->trigger();
  QVERIFY(!job.MoveDownAction->isEnabled());
  job.MoveUpAction->trigger();
  job.MoveUpAction->trigger();
  QCOMPARE(References(job.Job()), (QStringList{"D1", "D2", "D3"}));
  job.RemoveDoorAction->trigger();
  QCOMPARE(References(job.Job()), (QStringList{"D2", "D3"}));

  // A reference typed in place.
  TypeInto(*job.Table, job.Model->index(1, TJobTableModel::Reference), QStringLiteral("Back"));
  QCOMPARE(References(job.Job()), (QStringList{"D2", "Back"}));
  job.setWindowModified(false);  // let it close without asking
}

void TJobWindowTest::quantityEditedInPlace_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("quantity");
  QTest::newRow("positive") << "12" << 12;
  QTest::newRow("hexadecimal as a field reads it") << "$10" << 16;
  QTest::newRow("zero refused") << "0" << 1;
  QTest::newRow("negative refused") << "-4" << 1;
  QTest::newRow("fraction refused") << "2.5" << 1;
  QTest::newRow("text refused") << "two" << 1;
}

void TJobWindowTest::quantityEditedInPlace() {
  QFETCH(QString, typed);
  QFETCH(int, quantity);
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  TJobWindow& job = form.JobLink->Window();
  TypeInto(*job.Table, job.Model->index(0, TJobTableModel::Quantity), typed);
  QCOMPARE(job.Job().Doors[0].Quantity, quantity);
  job.setWindowModified(false);
}

void TJobWindowTest::doorHandedBack() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  door::TJob job;
  job.Doors = {{"A", 1, {2100, 1018, 2, 500, 35}}, {"B", 2, {2000, 900, 3, 400, 30}}};
  const QString file = Dir_.filePath(QStringLiteral("handed-back.doorjob"));
  QCOMPARE(jobfile::WriteJobFile(file, job), std::nullopt);
  QVERIFY(form.JobLink->OpenJob(file));
  TJobWindow& window = form.JobLink->Window();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.Table->setFocus();
  window.Table->setCurrentIndex(window.Model->index(1, TJobTableModel::Height));
  QTest::keyClick(window.Table, Qt::Key_Return);
  const doortest::TDoorEntry entered = doortest::Entered(form);
  QCOMPARE(doortest::SpecOf(entered), (door::TDoorSpec{2000, 900, 3, 400, 30}));
  // Drawn, as a press draws it: the summary replaced.
  QVERIFY(form.Memo1->toPlainText().startsWith(
      QStringLiteral("Door dimensions: 900 W x 2000 H with 3 sections")));
  QVERIFY(!window.isWindowModified());
}

void TJobWindowTest::saveOpenAndRecent() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  QTest::keyClick(&form, Qt::Key_J, Qt::ControlModifier);
  TJobWindow& job = form.JobLink->Window();
  QVERIFY(job.isVisible());
  QCOMPARE(job.Job().Doors.size(), 0u);  // shown, nothing added
  job.AddLastDoor();
  const QString file = Dir_.filePath(QStringLiteral("saved.doorjob"));
  QVERIFY(job.SaveTo(file));
  QVERIFY(!job.isWindowModified());
  QCOMPARE(job.windowTitle(), QStringLiteral("saved.doorjob[*] \u2014 Job"));
  QCOMPARE(recentjobs::List().value(0), QFileInfo(file).absoluteFilePath());
  const auto read = jobfile::ReadJobFile(file);
  QVERIFY(std::holds_alternative<door::TJob>(read));
  QCOMPARE(std::get<door::TJob>(read), job.Job());

  job.NewAction->trigger();  // nothing unsaved: no question
  QCOMPARE(job.Job().Doors.size(), 0u);
  QCOMPARE(job.windowTitle(), QStringLiteral("Untitled job[*] \u2014 Job"));
  QVERIFY(job.OpenFile(file));
  QCOMPARE(References(job.Job()), (QStringList{"D1"}));
}

void TJobWindowTest::openRefusedLeavesTheJob() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  TJobWindow& job = form.JobLink->Window();
  const QString file = Dir_.filePath(QStringLiteral("bad.doorjob"));
  QFile bad(file);
  QVERIFY(bad.open(QIODevice::WriteOnly));
  bad.write(R"({"format": "doorsketch-job", "version": 1, "doors": [{"reference": "X"}]})");
  bad.close();
  job.setWindowModified(false);
  doortest::TMessageCloser messages;
  QVERIFY(!job.OpenFile(file));
  QCOMPARE(messages.Texts(),
           QStringList{QStringLiteral("Could not open \u201C%1\u201D: door 1 (\u201CX\u201D): "
                                      "\u201Cquantity\u201D is missing.")
                           .arg(QDir::toNativeSeparators(file))});
  QCOMPARE(References(job.Job()), (QStringList{"D1"}));
}

void TJobWindowTest::unsavedChanges_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<bool>("saved");
  QTest::newRow("save") << int(QMessageBox::Save) << true << true;
  QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
  QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
}

void TJobWindowTest::unsavedChanges() {
  QFETCH(int, answer);
  QFETCH(bool, closed);
  QFETCH(bool, saved);
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  TJobWindow& job = form.JobLink->Window();
  const QString file = Dir_.filePath(QStringLiteral("unsaved-%1.doorjob").arg(answer));
  QVERIFY(job.SaveTo(file));
  job.AddLastDoor();  // a second door, not saved
  QVERIFY(job.isWindowModified());

  QStringList asked;
  const doortest::TMessageCloser reply(
      [&](const QMessageBox& box) { asked.append(box.objectName()); },
      static_cast<QMessageBox::StandardButton>(answer));
  job.close();
  QVERIFY(asked.contains(QStringLiteral("UnsavedJobQuestion")));
  QCOMPARE(!job.isVisible(), closed);
  const auto read = jobfile::ReadJobFile(file);
  QVERIFY(std::holds_alternative<door::TJob>(read));
  QCOMPARE(std::get<door::TJob>(read).Doors.size(), saved ? 2u : 1u);
  QCOMPARE(job.isWindowModified(), !saved);
  job.setWindowModified(false);
}

void TJobWindowTest::jobDetailsEdited() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  TJobWindow& job = form.JobLink->Window();
  const QString file = Dir_.filePath(QStringLiteral("details.doorjob"));
  QVERIFY(job.SaveTo(file));
  // Made the active window itself: a window whose parent is active counts
  // as active too, and the main window's keys would then take the key.
  job.activateWindow();
  QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &job; }));
  // The details dialog filled in as a user would, and what it showed noted.
  QString title;
  bool doorShown = true;
  const doortest::TModalHandler<QDialog> typed([&](QDialog& dialog) {
    if (dialog.objectName() != u"DrawingDetailsDialog") return;
    title = dialog.windowTitle();
    doorShown = dialog.findChild<QLineEdit*>(QStringLiteral("DoorEdt"))->isVisible();
    dialog.findChild<QLineEdit*>(QStringLiteral("CustomerEdt"))
        ->setText(QStringLiteral("Smith & Sons"));
    dialog.findChild<QComboBox*>(QStringLiteral("UnitBox"))->setCurrentText(QStringLiteral("mm"));
    dialog.findChild<QComboBox*>(QStringLiteral("PaperBox"))->setCurrentText(QStringLiteral("A3"));
    dialog.accept();
  });
  QTest::keyClick(&job, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(title, QStringLiteral("Job Details"));
  QVERIFY(!doorShown);  // each sheet names its own door
  QVERIFY(job.isWindowModified());
  QCOMPARE(job.Job().Details.Customer, std::string("Smith & Sons"));
  QCOMPARE(job.Job().Details.Unit, door::TUnit::Mm);
  QCOMPARE(job.Job().Details.DoorRef, std::string());

  QVERIFY(job.SaveTo(file));
  const auto read = jobfile::ReadJobFile(file);
  QVERIFY(std::holds_alternative<door::TJob>(read));
  QCOMPARE(std::get<door::TJob>(read).Details, job.Job().Details);
  QFile saved(file);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  QVERIFY(bytes.contains(R"("customer": "Smith & Sons")"));
  QVERIFY(bytes.contains(R"("unit": "mm")"));
  QVERIFY(bytes.contains(R"("paper": "A3")"));

  // The exported sheets carry them: the door's sheet and the cut list's,
  // on the paper chosen.
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty()) {
    QSKIP(qPrintable(missing));
  }
  const QString pdf = Dir_.filePath(QStringLiteral("details.pdf"));
  QCOMPARE(WriteJobSheets(pdf, door::TExportFormat::Pdf, job.Job()), std::nullopt);
  const QStringList pages = doortest::PdfText(pdf).split(u'\f');
  QVERIFY(pages.size() >= 2);
  QVERIFY2(pages[0].contains(QStringLiteral("Smith & Sons")), qPrintable(pages[0]));
  QVERIFY(pages[0].contains(QStringLiteral("D1, 1 off, sheet 1 of 2")));
  QVERIFY(pages[0].contains(QStringLiteral("A3, ")));
  QVERIFY(pages[1].contains(QStringLiteral("Length (mm)")));
  const QSizeF page = doortest::PdfPageSize(pdf);
  QCOMPARE(qRound(std::min(page.width(), page.height())), 842);  // A3's short side
}

void TJobWindowTest::jobChangedOnDisk_data() {
  QTest::addColumn<int>("answer");  // to the question, NoButton: none asked
  QTest::addColumn<QStringList>("shown");  // the job shown after
  QTest::addColumn<QStringList>("saved");  // the job on disk after
  QTest::newRow("save anyway") << int(QMessageBox::Save) << QStringList{"D1", "D2", "D3"}
                               << QStringList{"D1", "D2", "D3"};
  QTest::newRow("reload") << int(QMessageBox::Reset) << QStringList{"D2"} << QStringList{"D2"};
  QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringList{"D1", "D2", "D3"}
                          << QStringList{"D2"};
}

// Two windows on one job: B removes D1 and saves; A, which added D3, saves
// after. A is told the file changed, and asked before it saves over it.
void TJobWindowTest::jobChangedOnDisk() {
  QFETCH(int, answer);
  QFETCH(QStringList, shown);
  QFETCH(QStringList, saved);
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  TJobWindow& a = form.JobLink->Window();
  a.AddLastDoor();
  const QString file = Dir_.filePath(QStringLiteral("shared.doorjob"));
  QFile::remove(file);
  QVERIFY(a.SaveTo(file));

  TJobWindow b({}, nullptr);
  QVERIFY(b.OpenFile(file));
  b.Table->setCurrentIndex(b.Model->index(0, 0));
  b.RemoveDoorAction->trigger();
  QVERIFY(b.Save());
  QTRY_VERIFY2(a.statusBar()->currentMessage().contains(QStringLiteral("changed on disk")),
               qPrintable(a.statusBar()->currentMessage()));

  a.AddLastDoor();
  doortest::TMessageCloser messages({}, QMessageBox::StandardButton(answer));
  QCOMPARE(a.Save(), answer == QMessageBox::Save);
  QCOMPARE(messages.Messages.size(), 1U);
  QVERIFY(messages.Texts().constFirst().contains(QStringLiteral("has changed on disk")));
  QCOMPARE(References(a.Job()), shown);
  const auto read = jobfile::ReadJobFile(file);
  QVERIFY(std::holds_alternative<door::TJob>(read));
  QCOMPARE(References(std::get<door::TJob>(read)), saved);

  // Saved or reloaded here, the file is as this window knows it again: the
  // next save asks nothing.
  if (answer != QMessageBox::Cancel) {
    doortest::TMessageCloser none;
    QVERIFY(a.SaveTo(file));
    QCOMPARE(none.Messages.size(), 0U);
  }
  a.setWindowModified(false);
}

void TJobWindowTest::exportJobWritesTheChosenType_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");
  QTest::addColumn<QByteArray>("start");  // of the file written
  QTest::newRow("cut list chosen, no extension")
      << ExportFileType(door::TExportFormat::Csv) << "cuts" << "cuts.csv" << QByteArray("Piece,");
  QTest::newRow("PDF chosen, no extension")
      << ExportFileType(door::TExportFormat::Pdf) << "sheets" << "sheets.pdf" << QByteArray("%PDF");
  QTest::newRow("an extension typed keeps its type")
      << ExportFileType(door::TExportFormat::Pdf) << "cuts.csv" << "cuts.csv"
      << QByteArray("Piece,");
}

// As Save As: the type chosen in the dialog gives a name typed without an
// extension its own.
void TJobWindowTest::exportJobWritesTheChosenType() {
  QFETCH(QString, type);
  QFETCH(QString, typed);
  QFETCH(QString, written);
  QFETCH(QByteArray, start);
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  TJobWindow& job = form.JobLink->Window();
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  doortest::TModalHandler<QFileDialog> dialog([&](QFileDialog& box) {
    box.selectNameFilter(type);
    box.setDirectory(folder.path());
    box.selectFile(folder.filePath(typed));
    QMetaObject::invokeMethod(&box, &QDialog::accept);
  });
  job.ExportJob();
  QVERIFY(dialog.Handled());
  QCOMPARE(dialog.Messages(), QStringList());
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
  QFile file(folder.filePath(written));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().startsWith(start));
  job.setWindowModified(false);
}

QTEST_MAIN(TJobWindowTest)
#include "JobWindowTest.moc"
