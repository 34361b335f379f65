// The drawing details through the real window offscreen: the dialog, from
// its key, and what it keeps, for this window and the next run's, in Qt's
// test settings folder, emptied before each test, never the user's.

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "DrawingDetails.h"
#include "ExportActions.h"
#include "ExportHarness.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "SheetOnPaper.h"
#include "WindowHarness.h"

class TDrawingDetailsKeptTest : public doortest::TExportFixture {
  Q_OBJECT

 private slots:
  void drawingDetailsAreKeptBetweenRuns();
};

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

int main(int argc, char* argv[]) {
  return doortest::ExportTestMain<TDrawingDetailsKeptTest>(argc, argv);
}

#include "DrawingDetailsKeptTest.moc"
