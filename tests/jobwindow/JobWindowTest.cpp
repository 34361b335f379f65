// The Job window, offscreen, driven through the main window's keys and
// its own: adding the door the fields give, editing in place with the
// main window's checks, reordering, each door's construction, undo and
// redo, a door handed back to the fields, saving and opening, the
// question about unsaved changes, and where the window opens.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <variant>

#include "ConstructionDialog.h"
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
#include "WindowPlacement.h"

namespace {

// As the system separates a title's parts.
#ifdef Q_OS_WIN
const QString kTitleSeparator = QStringLiteral(" - ");
#else
const QString kTitleSeparator = QStringLiteral(" \u2014 ");
#endif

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

// Makes the Job window the active window, so its keys are its own: a
// window whose parent is active counts as active too, and the main
// window's keys would then take them.
bool Activate(TJobWindow& job) {
  job.activateWindow();
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &job; });
}

QString Cell(const TJobWindow& job, int row, int column) {
  return job.Model->index(row, column).data(Qt::EditRole).toString();
}

// Shows the main window, draws its initial door and adds it to the job.
bool WithTheInitialDoor(TForm1& form) {
  if (!doortest::ShowActive(form)) return false;
  form.DrawBtnClick();
  form.JobLink->AddDoor();
  return form.JobLink->Window().Job().Doors.size() == 1;
}

using TChange = std::function<void(TJobWindow&)>;

}  // namespace

Q_DECLARE_METATYPE(TChange)
Q_DECLARE_METATYPE(door::TJob)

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
  void addDoorAddsWhatTheFieldsSay_data();
  void addDoorAddsWhatTheFieldsSay();
  void editsInPlaceSayWhy_data();
  void editsInPlaceSayWhy();
  void openingsShowTheirSizes_data();
  void openingsShowTheirSizes();
  void undoAndRedo_data();
  void undoAndRedo();
  void constructionOfEachDoor();
  void placedBeside_data();
  void placedBeside();
  void opensClearOfTheTextArea();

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
  QCOMPARE(job.windowTitle(), QStringLiteral("Untitled job[*]%1Job").arg(kTitleSeparator));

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
  QCOMPARE(job.windowTitle(), QStringLiteral("saved.doorjob[*]%1Job").arg(kTitleSeparator));
  QCOMPARE(recentjobs::List().value(0), QFileInfo(file).absoluteFilePath());
  const auto read = jobfile::ReadJobFile(file);
  QVERIFY(std::holds_alternative<door::TJob>(read));
  QCOMPARE(std::get<door::TJob>(read), job.Job());

  job.NewAction->trigger();  // nothing unsaved: no question
  QCOMPARE(job.Job().Doors.size(), 0u);
  QCOMPARE(job.windowTitle(), QStringLiteral("Untitled job[*]%1Job").arg(kTitleSeparator));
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
  QTest::addColumn<int>("answer");         // to the question, NoButton: none asked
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
      << ExportFileType(door::TExportFormat::Csv) << "cuts"
      << "cuts.csv" << QByteArray("Piece,");
  QTest::newRow("PDF chosen, no extension") << ExportFileType(door::TExportFormat::Pdf) << "sheets"
                                            << "sheets.pdf" << QByteArray("%PDF");
  QTest::newRow("an extension typed keeps its type")
      << ExportFileType(door::TExportFormat::Pdf) << "cuts.csv"
      << "cuts.csv" << QByteArray("Piece,");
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
    doortest::TypeFileName(box, folder.filePath(typed));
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

void TJobWindowTest::addDoorAddsWhatTheFieldsSay_data() {
  QTest::addColumn<bool>("fromJobWindow");
  QTest::newRow("the main window's key") << false;
  QTest::newRow("the Job window's Add Door") << true;
}

// Add Door presses Draw it first: a width the checks refuse brings up the
// main window's message and adds nothing, not the door drawn before; once
// it passes, the door added is the one the fields give and the picture
// shows.
void TJobWindowTest::addDoorAddsWhatTheFieldsSay() {
  QFETCH(bool, fromJobWindow);
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  doortest::Press(form, {QStringLiteral("35"), QStringLiteral("500"), QStringLiteral("826"),
                         QStringLiteral("2040"), 1});
  TJobWindow& job = form.JobLink->Window();
  const auto add = [&] {
    if (fromJobWindow) {
      job.AddDoorAction->trigger();
    } else {
      QTest::keyClick(&form, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    }
  };
  form.DoorWEdt->setText(QStringLiteral("82 6"));
  {
    doortest::TMessageCloser messages;
    add();
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Invalid Door Width")});
  }
  QCOMPARE(job.Job().Doors.size(), 0u);
  form.DoorWEdt->setText(QStringLiteral("900"));
  // The message box closed, the keys are the main window's again once it
  // is active, as a window manager makes it.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  add();
  QCOMPARE(job.Job().Doors.size(), 1u);
  QCOMPARE(job.Job().Doors[0].Spec, (door::TDoorSpec{2040, 900, 2, 500, 35}));
  QVERIFY(form.Memo1->toPlainText().startsWith(QStringLiteral("Door dimensions: 900 W x 2040 H")));
  job.setWindowModified(false);
}

void TJobWindowTest::editsInPlaceSayWhy_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");  // in the cell after
  QTest::addColumn<QString>("told");   // on the status line
  using M = TJobTableModel;
  QTest::newRow("height") << int(M::Height) << "2000"
                          << "2000"
                          << "";
  QTest::newRow("width in hexadecimal, as a field reads it") << int(M::Width) << "$A"
                                                             << "10"
                                                             << "\u201C$A\u201D read as 10.";
  QTest::newRow("width with a blank") << int(M::Width) << "82 6"
                                      << "1018"
                                      << "Width \u201C82 6\u201D not taken: Invalid Door Width.";
  QTest::newRow("height not a number")
      << int(M::Height) << "abc"
      << "2100"
      << "Height \u201Cabc\u201D not taken: Invalid Door Door Height.";
  QTest::newRow("mullion above the top rail")
      << int(M::MullionHeight) << "2100"
      << "500"
      << "Mullion height above base \u201C2100\u201D not taken: Invalid Mullion Height Above "
         "Base.";
  QTest::newRow("mullion width zero")
      << int(M::MullionWidth) << "0"
      << "35"
      << "Mullion width \u201C0\u201D not taken: Invalid Mullion Width.";
  QTest::newRow("sections") << int(M::Sections) << "4"
                            << "4"
                            << "";
  QTest::newRow("sections beyond four")
      << int(M::Sections) << "5"
      << "2"
      << "Sections \u201C5\u201D not taken: the sections are 1, 2, 3 or 4.";
  const QString quantityRule =
      QStringLiteral(" not taken: a quantity is a whole number from 1 to 2147483647.");
  QTest::newRow("quantity zero") << int(M::Quantity) << "0"
                                 << "1"
                                 << "Quantity \u201C0\u201D" + quantityRule;
  QTest::newRow("quantity a fraction") << int(M::Quantity) << "2.5"
                                       << "1"
                                       << "Quantity \u201C2.5\u201D" + quantityRule;
  QTest::newRow("quantity a word") << int(M::Quantity) << "abc"
                                   << "1"
                                   << "Quantity \u201Cabc\u201D" + quantityRule;
  QTest::newRow("quantity in hexadecimal") << int(M::Quantity) << "$A"
                                           << "10"
                                           << "\u201C$A\u201D read as 10.";
}

// A door's sizes and quantity typed into the table are read and checked
// as the main window's fields are, with its messages: what is refused
// keeps the old value and says why on the status line, and a number read
// otherwise than typed says how it was read.
void TJobWindowTest::editsInPlaceSayWhy() {
  QFETCH(int, column);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(QString, told);
  TForm1 form = TForm1::Create();
  QVERIFY(WithTheInitialDoor(form));
  TJobWindow& job = form.JobLink->Window();
  job.statusBar()->clearMessage();
  TypeInto(*job.Table, job.Model->index(0, column), typed);
  QCOMPARE(Cell(job, 0, column), shown);
  QCOMPARE(job.statusBar()->currentMessage(), told);
  job.setWindowModified(false);
}

void TJobWindowTest::openingsShowTheirSizes_data() {
  QTest::addColumn<door::TJob>("job");
  QTest::addColumn<QString>("upper");
  QTest::addColumn<QString>("lower");
  const auto one = [](const door::TDoorSpec& spec, const door::TConstruction& construction) {
    door::TJob job;
    job.Doors = {{"D1", 1, spec, construction}};
    return job;
  };
  QTest::newRow("the original's") << one(doortest::kInitialDoor, {}) << "456 W x 1530 H"
                                  << "456 W x 465 H";
  QTest::newRow("mullion inside the bottom border")
      << one(doortest::kMullionInBorder, {}) << "456 W x 2010 H"
      << "456 W x -15 H";
  door::TConstruction wide;
  wide.Widths.BottomRail = 100;
  wide.Remainder = door::TRemainder::Openings;
  QTest::newRow("a wide bottom rail, the remainder shared by the openings")
      << one(doortest::kInitialDoor, wide) << "457/456 W x 1530 H"
      << "457/456 W x 400 H";
}

// Each row of openings shows its own height, as the door's construction
// builds it: the lower ones from the bottom rail to the mullion.
void TJobWindowTest::openingsShowTheirSizes() {
  QFETCH(door::TJob, job);
  QFETCH(QString, upper);
  QFETCH(QString, lower);
  TJobWindow window({}, nullptr);
  window.Model->SetJob(job);
  QCOMPARE(window.Model->index(0, TJobTableModel::UpperOpenings).data().toString(), upper);
  QCOMPARE(window.Model->index(0, TJobTableModel::LowerOpenings).data().toString(), lower);
}

void TJobWindowTest::undoAndRedo_data() {
  QTest::addColumn<TChange>("change");
  const auto selected = [](int row, QAction* const TJobWindow::*action) {
    return TChange([row, action](TJobWindow& job) {
      job.Table->setCurrentIndex(job.Model->index(row, 0));
      (job.*action)->trigger();
    });
  };
  const auto typed = [](int column, const char* text) {
    return TChange([column, text](TJobWindow& job) {
      TypeInto(*job.Table, job.Model->index(1, column), QString::fromUtf8(text));
    });
  };
  QTest::newRow("add") << TChange([](TJobWindow& job) { QVERIFY(job.AddLastDoor()); });
  QTest::newRow("remove, asking nothing") << selected(0, &TJobWindow::RemoveDoorAction);
  QTest::newRow("move down") << selected(0, &TJobWindow::MoveDownAction);
  QTest::newRow("move up") << selected(1, &TJobWindow::MoveUpAction);
  QTest::newRow("reference") << typed(TJobTableModel::Reference, "Back");
  QTest::newRow("quantity") << typed(TJobTableModel::Quantity, "3");
  QTest::newRow("a size") << typed(TJobTableModel::Width, "900");
  QTest::newRow("sections") << typed(TJobTableModel::Sections, "1");
  QTest::newRow("construction") << TChange([](TJobWindow& job) {
    door::TConstruction glass;
    glass.Upper = door::TInfill::Glass;
    QVERIFY(job.Model->SetConstruction(1, glass));
  });
  QTest::newRow("details") << TChange([](TJobWindow& job) {
    door::TDrawingDetails details = job.Job().Details;
    details.Customer = "Smith";
    job.Model->SetDetails(details);
  });
}

// Every change to a saved job is undone by the undo key, which leaves the
// job as saved and unmarked, and made again by the platform's redo keys
// and by Ctrl+Y; no change asks anything.
void TJobWindowTest::undoAndRedo() {
  QFETCH(TChange, change);
  TForm1 form = TForm1::Create();
  QVERIFY(WithTheInitialDoor(form));
  doortest::Press(form, doortest::EntryOf(doortest::kWideDoor));
  TJobWindow& job = form.JobLink->Window();
  QVERIFY(job.AddLastDoor());
  const QString file = Dir_.filePath(QStringLiteral("undo.doorjob"));
  QVERIFY(job.SaveTo(file));
  QVERIFY(Activate(job));
  const door::TJob saved = job.Job();
  doortest::TMessageCloser messages;
  change(job);
  const door::TJob changed = job.Job();
  QVERIFY(changed != saved);
  QVERIFY(job.isWindowModified());

  QTest::keySequence(&job, QKeySequence::Undo);
  QCOMPARE(job.Job(), saved);
  QVERIFY(!job.isWindowModified());
  QTest::keySequence(&job, QKeySequence::Redo);
  QCOMPARE(job.Job(), changed);
  QVERIFY(job.isWindowModified());
  QTest::keySequence(&job, QKeySequence::Undo);
  QTest::keyClick(&job, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(job.Job(), changed);
  QCOMPARE(messages.Texts(), QStringList());
  job.setWindowModified(false);
}

// Ctrl+Shift+K edits the selected door's construction, refusing what it
// cannot read in the dialog; the Job Details' construction is the job's
// standard, which doors added later take while the others keep theirs.
void TJobWindowTest::constructionOfEachDoor() {
  TForm1 form = TForm1::Create();
  QVERIFY(WithTheInitialDoor(form));
  TJobWindow& job = form.JobLink->Window();
  QVERIFY(Activate(job));
  QString title, refused;
  doortest::TModalHandler<TConstructionDialog> dialog([&](TConstructionDialog& box) {
    title = box.windowTitle();
    box.findChild<QLineEdit*>(QStringLiteral("BottomRailWidthEdt"))->setText(QStringLiteral("0"));
    box.accept();
    refused = box.findChild<QLabel*>(QStringLiteral("ConstructionRefusal"))->text();
    box.findChild<QLineEdit*>(QStringLiteral("BottomRailWidthEdt"))->setText(QStringLiteral("100"));
    box.findChild<QComboBox*>(QStringLiteral("LowerBox"))->setCurrentText(QStringLiteral("Panel"));
    box.accept();
  });
  QTest::keyClick(&job, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(dialog.Handled());
  QCOMPARE(title, QStringLiteral("Construction of D1"));
  QVERIFY2(refused.startsWith(QStringLiteral("Bottom rail width: “0” is not")),
           qPrintable(refused));
  const door::TConstruction own = job.Job().Doors[0].Construction;
  QCOMPARE(own.Widths.BottomRail, 100);
  QCOMPARE(own.Lower, door::TInfill::Panel);
  QCOMPARE(Cell(job, 0, TJobTableModel::LowerOpenings), QStringLiteral("456 W x 400 H"));

  const doortest::TModalHandler<QDialog> details([](QDialog& box) {
    box.findChild<QLineEdit*>(QStringLiteral("HornEdt"))->setText(QStringLiteral("30"));
    box.accept();
  });
  QVERIFY(Activate(job));
  QTest::keyClick(&job, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(job.Job().Details.Construction.Horn, 30);
  QVERIFY(job.AddLastDoor());
  QCOMPARE(job.Job().Doors[1].Construction, job.Job().Details.Construction);
  QCOMPARE(job.Job().Doors[0].Construction, own);
  job.setWindowModified(false);
}

void TJobWindowTest::placedBeside_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QList<QRect>>("keepClear");
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("placed");
  const QRect full(0, 0, 1920, 1080);
  // The main window's fields and text area, and its text area alone.
  const auto parts = [](const QRect& main) {
    return QList<QRect>{QRect(main.x() + 32, main.y() + 64, 521, 609),
                        QRect(main.x() + 32, main.y() + 400, 521, 273)};
  };
  QTest::newRow("room on the right") << QRect(0, 100, 1000, 700) << parts(QRect(0, 100, 1000, 700))
                                     << full << QRect(1000, 100, 900, 400);
  QTest::newRow("room on the left only")
      << QRect(920, 100, 1000, 700) << parts(QRect(920, 100, 1000, 700)) << full
      << QRect(20, 100, 900, 400);
  QTest::newRow("no room beside: over the picture, clear of the fields and text")
      << QRect(357, 183, 1206, 713) << parts(QRect(357, 183, 1206, 713)) << full
      << QRect(910, 183, 900, 400);
  QTest::newRow("no room clear of the fields: above the text")
      << QRect(197, 143, 1206, 713) << parts(QRect(197, 143, 1206, 713)) << QRect(0, 0, 1600, 1000)
      << QRect(0, 143, 900, 400);
  QTest::newRow("a small screen: made smaller, clear of the text")
      << QRect(-203, -56, 1206, 713) << parts(QRect(-203, -56, 1206, 713)) << QRect(0, 0, 800, 600)
      << QRect(0, 0, 800, 344);
}

void TJobWindowTest::placedBeside() {
  QFETCH(QRect, main);
  QFETCH(QList<QRect>, keepClear);
  QFETCH(QRect, screen);
  QFETCH(QRect, placed);
  QCOMPARE(PlaceBeside(main, keepClear, screen, QSize(900, 400)), placed);
}

// On the screen the tests run on, the Job window opens on it and never
// over the main window's text area.
void TJobWindowTest::opensClearOfTheTextArea() {
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  QTest::keyClick(&form, Qt::Key_J, Qt::ControlModifier);
  TJobWindow& job = form.JobLink->Window();
  QVERIFY(QTest::qWaitForWindowExposed(&job));
  const QRect memo(form.Memo1->mapToGlobal(QPoint(0, 0)), form.Memo1->size());
  QVERIFY(!job.frameGeometry().intersects(memo));
  QVERIFY(form.screen()->availableGeometry().contains(job.frameGeometry()));
  QVERIFY(job.width() > 0 && job.height() > 0);
}

QTEST_MAIN(TJobWindowTest)
#include "JobWindowTest.moc"
