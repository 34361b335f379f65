// What the Job window says of pieces that cannot be cut: the door's row
// marked, with a tooltip naming them; Export Job asking first, with how
// many doors; and the stock list it exports for the timber yard.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "JobTableModel.h"
#include "JobWindow.h"
#include "SampleDoors.h"
#include "SampleJobs.h"
#include "StockListAction.h"
#include "WindowHarness.h"

namespace {

// The mullion's 35 from 25 up: lower openings -10 high.
constexpr door::TDoorSpec kLowMullion{2100, 1018, 2, 25, 35};

// A Job window of these doors, on its own: no main window behind it.
struct TJobOf {
  explicit TJobOf(std::vector<door::TJobDoor> doors) : Window({}, nullptr) {
    door::TJob job;
    job.Doors = std::move(doors);
    Window.Model->SetJob(std::move(job));
  }
  TJobWindow Window;
};

QVariant Cell(const TJobWindow& window, int row, int role) {
  return window.Model->index(row, TJobTableModel::Reference).data(role);
}

}  // namespace

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TImpossiblePiecesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void markedWithTheirPieces();
  void exportAsksFirst_data();
  void exportAsksFirst();
  void stockListExported();

 private:
  QTemporaryDir Dir_;
};

void TImpossiblePiecesTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  // Qt's own file dialog, which a test can fill in, where the platform
  // has one of its own (Windows).
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QVERIFY(Dir_.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     Dir_.filePath(QStringLiteral("settings")));
}

// Only the door that cannot be cut is marked; what is edited stays its
// reference alone.
void TImpossiblePiecesTest::markedWithTheirPieces() {
  TJobOf job({{"D1", 1, doortest::kInitialDoor}, {"D2", 2, kLowMullion}});
  QCOMPARE(Cell(job.Window, 0, Qt::DisplayRole).toString(), QStringLiteral("D1"));
  QCOMPARE(Cell(job.Window, 0, Qt::ToolTipRole), QVariant());
  QCOMPARE(Cell(job.Window, 1, Qt::DisplayRole).toString(), QStringLiteral("D2 *"));
  QCOMPARE(Cell(job.Window, 1, Qt::EditRole).toString(), QStringLiteral("D2"));
  QCOMPARE(
      Cell(job.Window, 1, Qt::ToolTipRole).toString(),
      QStringLiteral("Pieces that cannot be cut:\nLower opening is -10 high: it cannot be cut"));
}

void TImpossiblePiecesTest::exportAsksFirst_data() {
  QTest::addColumn<int>("lowDoors");  // of three
  QTest::addColumn<QMessageBox::StandardButton>("answer");
  QTest::addColumn<QString>("question");  // "" for none
  QTest::addColumn<bool>("written");
  const QString one = QStringLiteral(
      "1 door of the job has pieces that cannot be cut (zero or negative as drawn).");
  QTest::newRow("every door can be cut: no question") << 0 << QMessageBox::Cancel << "" << true;
  QTest::newRow("cancelled, nothing written") << 1 << QMessageBox::Cancel << one << false;
  QTest::newRow("exported anyway") << 1 << QMessageBox::Save << one << true;
  QTest::newRow("two doors counted")
      << 2 << QMessageBox::Save
      << "2 doors of the job have pieces that cannot be cut (zero or negative as drawn)." << true;
}

void TImpossiblePiecesTest::exportAsksFirst() {
  QFETCH(int, lowDoors);
  QFETCH(QMessageBox::StandardButton, answer);
  QFETCH(QString, question);
  QFETCH(bool, written);
  std::vector<door::TJobDoor> doors;
  for (int i = 0; i < 3; ++i) {
    doors.push_back(
        {doortest::Reference("D", i + 1), 1, i < lowDoors ? kLowMullion : doortest::kInitialDoor});
  }
  TJobOf job(std::move(doors));
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString target = folder.filePath(QStringLiteral("job.pdf"));
  doortest::TModalHandler<QFileDialog> dialog(
      [&](QFileDialog& box) {
        box.setDirectory(folder.path());
        box.selectFile(target);
        QMetaObject::invokeMethod(&box, &QDialog::accept);
      },
      answer);
  job.Window.ExportJob();
  QCOMPARE(dialog.Messages(), question.isEmpty() ? QStringList() : QStringList{question});
  QCOMPARE(dialog.Handled(), written);
  QCOMPARE(QFileInfo::exists(target), written);
}

// The stock length and kerf typed in the dialog, the file chosen: the
// list's groups and its plan.
void TImpossiblePiecesTest::stockListExported() {
  TJobOf job({{"D1", 1, doortest::kInitialDoor}});
  QAction* action = job.Window.findChild<QAction*>(QStringLiteral("ExportStockListAction"));
  QVERIFY(action);
  QVERIFY(action->isEnabled());
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString target = folder.filePath(QStringLiteral("stock.csv"));
  doortest::TModalHandler<TStockListDialog> plan([](TStockListDialog& box) {
    box.StockLength->setText(QStringLiteral("3000"));
    box.Kerf->setText(QStringLiteral("3"));
    QMetaObject::invokeMethod(&box, &QDialog::accept);
  });
  doortest::TModalHandler<QFileDialog> dialog([&](QFileDialog& box) {
    box.setDirectory(folder.path());
    box.selectFile(target);
    QMetaObject::invokeMethod(&box, &QDialog::accept);
  });
  action->trigger();
  QVERIFY(plan.Handled());
  QVERIFY(dialog.Handled());
  QFile file(target);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // Of 35: the stile and the mullion a length each; the top rail into the
  // mullion's (970 left), the bottom rail into a third; a mid rail into
  // the stile's, the other into the third. The right stile, 36, alone.
  const QByteArray text = file.readAll();
  QVERIFY2(text.startsWith("Material,Thickness,Width,Pieces,Running length,With waste,Unit,"
                           "Volume,Volume unit,Stock lengths\r\n"
                           ",,35,6,6936,6936,,,,3\r\n"
                           ",,36,1,2100,2100,,,,1\r\n"),
           text.constData());
  // Empty, the job has nothing to list.
  job.Window.Model->SetJob({});
  QVERIFY(!action->isEnabled());
}

QTEST_MAIN(TImpossiblePiecesTest)
#include "ImpossiblePiecesTest.moc"
