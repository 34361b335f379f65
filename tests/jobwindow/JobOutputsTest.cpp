// What the Job window shows of its doors and says of its outputs: the
// openings' sizes in its table, an export that could not be written and a
// printing that stopped on the way, each said in one message.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "JobTableModel.h"
#include "JobWindow.h"
#include "SampleDoors.h"
#include "WindowHarness.h"

Q_DECLARE_METATYPE(door::TDoorSpec)

namespace {

// A Job window holding one door, on its own: no main window behind it.
struct TOneDoorJob {
  explicit TOneDoorJob(const door::TDoorSpec& spec)
      : Window({.DrawFields = [spec] { return std::optional(spec); }, .ShowDoor = {}}, nullptr) {
    Window.AddLastDoor();
    Window.setWindowModified(false);  // let it close without asking
  }
  TJobWindow Window;
};

// The table's cell under the column headed `head`, as shown.
QString Shown(const TJobTableModel& model, int row, const QString& head) {
  for (int column = 0; column < model.columnCount(); ++column) {
    if (model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == head) {
      return model.index(row, column).data().toString();
    }
  }
  return QStringLiteral("(no column \u201C%1\u201D)").arg(head);
}

// Takes the first page, then refuses the next, as a printer that runs out
// of paper or goes away does.
class TPrinterStoppingAfterOnePage final : public QPrinter {
 public:
  bool newPage() override { return false; }
};

}  // namespace

class TJobOutputsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void openingsInTheTable_data();
  void openingsInTheTable();
  void exportThatFailsSaysSo();
  void printingStoppedOnTheWaySaysSo();

 private:
  QTemporaryDir Dir_;
};

void TJobOutputsTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  // Qt's own file dialog, which a test can fill in, where the platform
  // has one of its own (Windows).
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QVERIFY(Dir_.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     Dir_.filePath(QStringLiteral("settings")));
}

void TJobOutputsTest::openingsInTheTable_data() {
  QTest::addColumn<door::TDoorSpec>("spec");
  QTest::addColumn<QString>("upper");
  QTest::addColumn<QString>("lower");
  // 1018 - 3 x 35 into two sections of 456; 2100 - 500 - 2 x 35 above the
  // mullion, 500 - 35 below it.
  QTest::newRow("initial door") << doortest::kInitialDoor << "456 W x 1530 H"
                                << "456 W x 465 H";
  QTest::newRow("four sections") << doortest::kFourSections << "210 W x 1530 H"
                                 << "210 W x 465 H";
}

void TJobOutputsTest::openingsInTheTable() {
  QFETCH(door::TDoorSpec, spec);
  QFETCH(QString, upper);
  QFETCH(QString, lower);
  TOneDoorJob job(spec);
  QCOMPARE(Shown(*job.Window.Model, 0, QStringLiteral("Upper openings")), upper);
  QCOMPARE(Shown(*job.Window.Model, 0, QStringLiteral("Lower openings")), lower);
}

// A target in a folder that is not there: one message, naming the file.
void TJobOutputsTest::exportThatFailsSaysSo() {
  TOneDoorJob job(doortest::kInitialDoor);
  const QString typed = QStringLiteral("no such folder/job.pdf");
  const QString target = Dir_.filePath(typed);
  doortest::TModalHandler<QFileDialog> dialog([&](QFileDialog& box) {
    box.setDirectory(Dir_.path());
    doortest::TypeFileName(box, typed);
    QMetaObject::invokeMethod(&box, &QDialog::accept);
  });
  job.Window.ExportJob();
  QVERIFY(dialog.Handled());
  const QStringList messages = dialog.Messages();
  QVERIFY2(messages.size() == 1,
           qPrintable(QStringLiteral("%1 messages for an export that wrote nothing: %2")
                          .arg(messages.size())
                          .arg(messages.join(QStringLiteral(" | ")))));
  QVERIFY2(messages.front().startsWith(QStringLiteral("Could not save")),
           qPrintable(messages.front()));
  QVERIFY2(doortest::NamesOfFile(messages.front(), target) == 1, qPrintable(messages.front()));
  QVERIFY2(!messages.front().endsWith(QStringLiteral("..")), qPrintable(messages.front()));
  QVERIFY(!QFileInfo::exists(target));
}

// The job's second page cannot be begun: not printed, and said so.
void TJobOutputsTest::printingStoppedOnTheWaySaysSo() {
  TOneDoorJob job(doortest::kInitialDoor);
  TPrinterStoppingAfterOnePage printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Dir_.filePath(QStringLiteral("printed.pdf")));
  doortest::TMessageCloser messages;
  QVERIFY2(!job.Window.PrintJobOn(printer), "a job stopped at its second page reported as printed");
  QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Could not print the job.")});
}

QTEST_MAIN(TJobOutputsTest)
#include "JobOutputsTest.moc"
