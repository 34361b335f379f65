// The drawing details through the real window offscreen: the dialog, from
// its keys, and what it keeps, for this window and the next run's, in Qt's
// test settings folder, emptied before each test, never the user's: the
// construction among them, its refused values, and the door reference,
// which is the door's.

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "DrawingDetails.h"
#include "DrawingDetailsStore.h"
#include "ExportActions.h"
#include "ExportHarness.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "SampleDoors.h"
#include "SheetOnPaper.h"
#include "WindowHarness.h"

Q_DECLARE_METATYPE(door::TDoorSpec)

class TDrawingDetailsKeptTest : public doortest::TExportFixture {
  Q_OBJECT

 private slots:
  void drawingDetailsAreKeptBetweenRuns();
  void constructionIsKeptBetweenRuns();
  void refusedConstructionSaysWhy_data();
  void refusedConstructionSaysWhy();
  void olderSettingsReadAsBefore();
  void doorReferenceBelongsToTheDoor_data();
  void doorReferenceBelongsToTheDoor();
};

namespace {

template <typename T>
T* Field(QDialog& dialog, const char* name) {
  T* field = dialog.findChild<T*>(QLatin1String(name));
  if (!field) qWarning("no field %s", name);
  return field;
}

void Type(QDialog& dialog, const char* name, const QString& text) {
  if (auto* field = Field<QLineEdit>(dialog, name)) field->setText(text);
}

void Choose(QDialog& dialog, const char* name, const QString& label) {
  if (auto* box = Field<QComboBox>(dialog, name)) box->setCurrentText(label);
}

}  // namespace

// The dialog, from the key, shows what is kept; OK keeps what it holds,
// for this window and the next run's; Cancel keeps nothing. An empty date
// is today's on the sheet.
void TDrawingDetailsKeptTest::drawingDetailsAreKeptBetweenRuns() {
  {
    TForm1 form = TForm1::Create();
    QVERIFY(doortest::ShowActive(form));
    doortest::Press(form, doortest::InitialEntry());
    QCOMPARE(form.ExportActions->Details().Unit, door::TUnit::None);
    doortest::TModalHandler<QDialog> dialog([](QDialog& box) {
      box.findChild<QLineEdit*>(QStringLiteral("JobEdt"))->setText(QStringLiteral("Kitchen"));
      box.findChild<QComboBox*>(QStringLiteral("UnitBox"))->setCurrentText(QStringLiteral("mm"));
      box.findChild<QSpinBox*>(QStringLiteral("JointAllowanceBox"))->setValue(12);
      QMetaObject::invokeMethod(&box, &QDialog::accept);
    });
    form.DrawBtn->setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(dialog.Handled());
    const door::TSheet sheet = *form.ExportActions->Sheet();
    QStringList texts = doortest::SheetTexts(sheet);
    QVERIFY(texts.contains(QStringLiteral("Kitchen")));
    QVERIFY(texts.contains(QStringLiteral("1:20 on A4")) ||
            texts.contains(QStringLiteral("1:20 on Letter")));
    QVERIFY(texts.contains(QDate::currentDate().toString(Qt::ISODate)));
  }
  TForm1 again = TForm1::Create();
  QVERIFY(doortest::ShowActive(again));
  const door::TDrawingDetails kept = again.ExportActions->Details();
  QCOMPARE(QString::fromStdString(kept.Job), QStringLiteral("Kitchen"));
  QCOMPARE(kept.Unit, door::TUnit::Mm);
  QCOMPARE(kept.Allowances.Joint, 12);
  QVERIFY(kept.Date.empty());

  doortest::TModalHandler<QDialog> cancelled([](QDialog& box) {
    box.findChild<QLineEdit*>(QStringLiteral("JobEdt"))->setText(QStringLiteral("Other"));
    box.reject();
  });
  again.ExportActions->EditDetails();
  QVERIFY(cancelled.Handled());
  QCOMPARE(QString::fromStdString(again.ExportActions->Details().Job), QStringLiteral("Kitchen"));
}

// Ctrl+Shift+K opens the details on their Construction page; what OK
// takes shows on the sheet and is there for the next run; a width emptied
// is as the mullion again.
void TDrawingDetailsKeptTest::constructionIsKeptBetweenRuns() {
  door::TConstruction made;
  made.Widths.BottomRail = 180;
  made.Widths.Muntin = 60;
  made.Build = door::TBuild::MidRailThrough;
  made.Remainder = door::TRemainder::Openings;
  made.Horn = 25;
  made.Lower = door::TInfill::Panel;
  made.Upper = door::TInfill::Glass;
  made.Frame = {"Oak", 44};
  made.Panels = {"MDF", 12};
  {
    TForm1 form = TForm1::Create();
    QVERIFY(doortest::ShowActive(form));
    doortest::Press(form, doortest::InitialEntry());
    QString page;
    doortest::TModalHandler<QDialog> dialog([&](QDialog& box) {
      page = Field<QTabWidget>(box, "")->currentWidget()->objectName();
      Type(box, "BottomRailWidthEdt", QStringLiteral("180"));
      Type(box, "MuntinWidthEdt", QStringLiteral("$3C"));  // read as a field reads it
      Choose(box, "BuildBox", QStringLiteral("Mid rail runs through"));
      Choose(box, "RemainderBox", QStringLiteral("Shared by the openings"));
      Type(box, "HornEdt", QStringLiteral("25"));
      Choose(box, "UpperBox", QStringLiteral("Glass"));
      Choose(box, "LowerBox", QStringLiteral("Panel"));
      Type(box, "FrameMaterialEdt", QStringLiteral("Oak"));
      Type(box, "FrameThicknessEdt", QStringLiteral("44"));
      Type(box, "PanelMaterialEdt", QStringLiteral("MDF"));
      Type(box, "PanelThicknessEdt", QStringLiteral("12"));
      Field<QSpinBox>(box, "GlassAllowanceBox")->setValue(-2);
      QMetaObject::invokeMethod(&box, &QDialog::accept);
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(dialog.Handled());
    QCOMPARE(page, QStringLiteral("ConstructionPage"));
    QCOMPARE(form.ExportActions->Details().Construction, made);
    const QStringList texts = doortest::SheetTexts(*form.ExportActions->Sheet());
    QVERIFY2(texts.join(u'|').contains(QStringLiteral("Horns 25")), qPrintable(texts.join(u'|')));
  }
  TForm1 again = TForm1::Create();
  QVERIFY(doortest::ShowActive(again));
  QCOMPARE(again.ExportActions->Details().Construction, made);
  QCOMPARE(again.ExportActions->Details().Allowances.Glass, -2);

  doortest::TModalHandler<QDialog> emptied([](QDialog& box) {
    Type(box, "BottomRailWidthEdt", QString());
    QMetaObject::invokeMethod(&box, &QDialog::accept);
  });
  again.ExportActions->EditConstruction();
  QVERIFY(emptied.Handled());
  QCOMPARE(again.ExportActions->Details().Construction.Widths.BottomRail, std::nullopt);
}

void TDrawingDetailsKeptTest::refusedConstructionSaysWhy_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("why");
  QTest::newRow("width zero") << "LeftStileWidthEdt"
                              << "0"
                              << "Left stile width: \u201C0\u201D is not a whole number from 1 to "
                                 "2147483647; leave it empty for the mullion\u2019s width.";
  QTest::newRow("width not a number")
      << "MidRailWidthEdt"
      << "82 6"
      << "Mid rail width: \u201C82 6\u201D is not a whole number from 1 to 2147483647; leave it "
         "empty for the mullion\u2019s width.";
  QTest::newRow("horn beyond the bound")
      << "HornEdt"
      << "1000001"
      << "Horn: \u201C1000001\u201D is not a whole number from 0 to 1000000.";
  QTest::newRow("thickness a fraction")
      << "PanelThicknessEdt"
      << "2.5"
      << "Panel thickness: \u201C2.5\u201D is not a whole number from 0 to 1000000.";
}

// OK with a value the construction refuses keeps the dialog open on its
// Construction page, says why there and puts the focus in the field;
// Cancel then keeps nothing of it.
void TDrawingDetailsKeptTest::refusedConstructionSaysWhy() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, why);
  TForm1 form = TForm1::Create();
  QVERIFY(doortest::ShowActive(form));
  QString said, focus, page;
  bool stayed = false;
  doortest::TModalHandler<QDialog> dialog([&](QDialog& box) {
    Type(box, "JobEdt", QStringLiteral("Changed"));
    Type(box, qPrintable(field), typed);
    box.accept();
    stayed = box.isVisible();
    auto* refusal = Field<QLabel>(box, "ConstructionRefusal");
    said = refusal->isVisible() ? refusal->text() : QString();
    page = Field<QTabWidget>(box, "")->currentWidget()->objectName();
    focus = box.focusWidget() ? box.focusWidget()->objectName() : QString();
    box.reject();
  });
  form.ExportActions->EditDetails();  // opens on its first page
  QVERIFY(dialog.Handled());
  QVERIFY(stayed);
  QCOMPARE(said, why);
  QCOMPARE(page, QStringLiteral("ConstructionPage"));
  QCOMPARE(focus, field);
  QCOMPARE(form.ExportActions->Details().Job, std::string());
  QCOMPARE(form.ExportActions->Details().Construction, door::TConstruction{});
}

// A settings file of the details before the construction was kept reads
// as it always did, with the original construction (so its sheets are as
// they were) and no glass allowance.
void TDrawingDetailsKeptTest::olderSettingsReadAsBefore() {
  {
    QSettings older(TDrawingDetailsStore::DefaultFileName(), QSettings::IniFormat);
    older.setValue(QStringLiteral("Job"), QStringLiteral("Hall"));
    older.setValue(QStringLiteral("Unit"), QStringLiteral("mm"));
    older.setValue(QStringLiteral("JointAllowance"), QStringLiteral("25"));
    older.setValue(QStringLiteral("Paper"), QStringLiteral("A3"));
  }
  const door::TDrawingDetails read = TDrawingDetailsStore().Load();
  door::TDrawingDetails expected;
  expected.Job = "Hall";
  expected.Unit = door::TUnit::Mm;
  expected.Allowances.Joint = 25;
  expected.Paper = door::TPaper::A3;
  QCOMPARE(read, expected);
}

void TDrawingDetailsKeptTest::doorReferenceBelongsToTheDoor_data() {
  QTest::addColumn<door::TDoorSpec>("nextRun");  // the door the next run draws
  QTest::addColumn<QString>("reference");        // on that door's sheet
  QTest::newRow("the same door keeps it") << doortest::kFourSections << "D8";
  QTest::newRow("another door clears it") << doortest::kInitialDoor << "";
}

// The door reference is the drawn door's: drawn again it stays, another
// door drawn clears it, in this run or the next, while the job's and the
// shop's details stay.
void TDrawingDetailsKeptTest::doorReferenceBelongsToTheDoor() {
  QFETCH(door::TDoorSpec, nextRun);
  QFETCH(QString, reference);
  {
    TForm1 form = TForm1::Create();
    QVERIFY(doortest::ShowActive(form));
    doortest::Press(form, doortest::EntryOf(doortest::kInitialDoor));
    door::TDrawingDetails details = form.ExportActions->Details();
    details.DoorRef = "D7";
    details.Job = "Hall";
    details.Construction.Horn = 20;
    form.ExportActions->SetDetails(details);
    doortest::Press(form, doortest::EntryOf(doortest::kInitialDoor));
    QCOMPARE(form.ExportActions->Details().DoorRef, std::string("D7"));
    doortest::Press(form, doortest::EntryOf(doortest::kFourSections));
    QCOMPARE(form.ExportActions->Details().DoorRef, std::string());
    QCOMPARE(form.ExportActions->Details().Job, std::string("Hall"));
    QCOMPARE(form.ExportActions->Details().Construction.Horn, 20);
    // Typed for the four sections' door, in the Drawing Details dialog.
    doortest::TModalHandler<QDialog> dialog([](QDialog& box) {
      Type(box, "DoorEdt", QStringLiteral("D8"));
      QMetaObject::invokeMethod(&box, &QDialog::accept);
    });
    form.ExportActions->EditDetails();
    QVERIFY(dialog.Handled());
  }
  TForm1 again = TForm1::Create();
  QVERIFY(doortest::ShowActive(again));
  doortest::Press(again, doortest::EntryOf(nextRun));
  const QStringList texts = doortest::SheetTexts(*again.ExportActions->Sheet());
  QCOMPARE(QString::fromStdString(again.ExportActions->Details().DoorRef), reference);
  QVERIFY(texts.contains(QStringLiteral("Hall")));
  if (!reference.isEmpty()) QVERIFY(texts.contains(reference));
}

int main(int argc, char* argv[]) {
  return doortest::ExportTestMain<TDrawingDetailsKeptTest>(argc, argv);
}

#include "DrawingDetailsKeptTest.moc"
