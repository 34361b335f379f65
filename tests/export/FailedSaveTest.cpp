// Saves that fail, through the real window offscreen: one message naming
// the file and the reason, its name elided in the middle where it is too
// long, and what was in the folder kept as it was, whether the save is
// refused at once, the file is on a read-only mount, or the system cuts
// the save short.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

#include "CoreText.h"
#include "ExportActions.h"
#include "ExportHarness.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "SampleDoors.h"
#include "SheetSvg.h"
#include "WindowHarness.h"

namespace {

using doortest::Contents;
using doortest::InitialEntry;
using doortest::NamesOfFile;
using doortest::NewFile;
using doortest::Press;
using doortest::ShowActive;
using doortest::TMessageCloser;
using doortest::TTarget;

// Runs this program as saveCutShort's child.
constexpr char kSaveArgument[] = "--save-cut-short";
#ifdef Q_OS_UNIX
// Smaller than any file the program saves.
constexpr rlim_t kSizeLimit = 1024;
#endif

}  // namespace

class TFailedSaveTest : public doortest::TExportFixture {
  Q_OBJECT

 private slots:
  void cleanup();
  void failedSave_data();
  void failedSave();
  void longPathInAMessage();
  void fileOnAReadOnlyMount();
  void saveCutShort_data();
  void saveCutShort();
};

// A read-only folder is made writable again, so it can be removed.
void TFailedSaveTest::cleanup() {
  QFile::setPermissions(Folder_->filePath(QStringLiteral("out")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TFailedSaveTest::failedSave_data() {
  QTest::addColumn<TTarget>("target");
  QTest::addColumn<int>("format");
  const QString pdf = QStringLiteral("door.pdf");
  const QByteArray old("an old file");
  QTest::newRow("read-only folder, PDF")
      << doortest::InReadOnlyFolder(pdf, old) << int(door::TExportFormat::Pdf);
  QTest::newRow("read-only folder, PNG")
      << doortest::InReadOnlyFolder(pdf, old) << int(door::TExportFormat::Png);
  QTest::newRow("name of a folder, SVG")
      << doortest::NameOfAFolder(pdf) << int(door::TExportFormat::Svg);
  QTest::newRow("name of a folder, PNG")
      << doortest::NameOfAFolder(pdf) << int(door::TExportFormat::Png);
  QTest::newRow("name of a folder, CSV")
      << doortest::NameOfAFolder(pdf) << int(door::TExportFormat::Csv);
  QTest::newRow("missing folder, PDF")
      << NewFile(QStringLiteral("missing/door.pdf")) << int(door::TExportFormat::Pdf);
  if (!kWritesSvg) {
    // A name ending in .svg, in a build whose Qt has no Qt SVG.
    QTest::newRow("SVG without Qt SVG")
        << NewFile(QStringLiteral("door.svg")) << int(door::TExportFormat::Svg);
  }
}

// One message naming the file and the reason; no file left behind, and
// what was there before stays as it was. Cancel in the dialog does nothing.
void TFailedSaveTest::failedSave() {
  QFETCH(TTarget, target);
  QFETCH(int, format);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, InitialEntry());

  const QString folder = Folder_->filePath(QStringLiteral("out"));
  QVERIFY(QDir().mkdir(folder));
  const QString file = target(folder);
  if (file.isEmpty()) {
    QSKIP("this user may write into a read-only folder (root: see export_read_only_folder)");
  }
  const QMap<QString, QByteArray> before = Contents(folder);

  TMessageCloser messages;
  QVERIFY(!form.ExportActions->Save(file, door::TExportFormat(format)));
  QCOMPARE(messages.Messages.size(), 1);
  const QString message = messages.Texts().constFirst();
  QVERIFY2(NamesOfFile(message, file) == 1, qPrintable(message));
  QVERIFY2(message.section(u':', -1).trimmed().size() > 1, qPrintable(message));
  // Windows' reason ends in a full stop of its own.
  QVERIFY2(!message.endsWith(QStringLiteral("..")), qPrintable(message));
  QCOMPARE(Contents(folder), before);

  // The dialog cancelled: nothing written, nothing said.
  doortest::TModalHandler<QFileDialog> cancel([](QFileDialog& box) { box.reject(); });
  form.ExportActions->SaveAs();
  QVERIFY(cancel.Handled());
  QCOMPARE(cancel.Messages(), QStringList());
  QCOMPARE(Contents(folder), before);
}

// A name too long for a line of the box keeps its end: the middle of the
// path gives way, so the name's end, the closing quote and ".pdf" show.
void TFailedSaveTest::longPathInAMessage() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, InitialEntry());
  const QString name = QString(249, u'n') + QStringLiteral("-end.pdf");  // 253 characters
  const QString file = Folder_->filePath(QStringLiteral("missing/") + name);
  QString widest;
  int room = 0;
  TMessageCloser messages([&](const QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    room = label->contentsRect().width();
    for (const QString& word : box.text().split(u' ')) {
      if (label->fontMetrics().horizontalAdvance(word) >
          label->fontMetrics().horizontalAdvance(widest))
        widest = word;
    }
  });
  QVERIFY(!form.ExportActions->Save(file, door::TExportFormat::Pdf));
  QCOMPARE(messages.Messages.size(), 1);
  const QString message = messages.Texts().constFirst();
  QVERIFY2(message.contains(QStringLiteral("nnn-end.pdf\u201D: ")), qPrintable(message));
  QVERIFY2(message.contains(u'\u2026'), qPrintable(message));
  QVERIFY2(message.contains(QDir::toNativeSeparators(Folder_->path()).left(8)),
           qPrintable(message));
  QVERIFY2(QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(widest) <= room,
           qPrintable(QStringLiteral("%1 in %2 pixels").arg(widest).arg(room)));
}

// An old file on a read-only mount: the reason names the file, and the
// message names it once. A script of its own makes the mount
// (CMakeLists.txt: export_read_only_mount) and names it in
// DOORSKETCH_READ_ONLY_MOUNT.
void TFailedSaveTest::fileOnAReadOnlyMount() {
  const QString mount = qEnvironmentVariable("DOORSKETCH_READ_ONLY_MOUNT");
  if (mount.isEmpty()) QSKIP("no read-only mount given (export_read_only_mount makes one)");
  const QString file = mount + QStringLiteral("/door.pdf");
  QVERIFY(QFileInfo::exists(file));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, InitialEntry());
  TMessageCloser messages;
  QVERIFY(!form.ExportActions->Save(file, door::TExportFormat::Pdf));
  QCOMPARE(messages.Messages.size(), 1);
  const QString message = messages.Texts().constFirst();
  QVERIFY2(NamesOfFile(message, file) == 1, qPrintable(message));
  QVERIFY2(message.startsWith(QStringLiteral("Could not save")), qPrintable(message));
}

void TFailedSaveTest::saveCutShort_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("PDF") << "door.pdf";
  if (kWritesSvg) QTest::newRow("SVG") << "door.svg";
  QTest::newRow("PNG") << "door.png";
}

// A save that the system cuts short (a full disk; here a limit on the size
// of the files the process may write, whose signal it ignores, so each
// write past it fails) says so, and leaves the old file as it was. In a
// process of its own, this program run with kSaveArgument.
void TFailedSaveTest::saveCutShort() {
#ifndef Q_OS_UNIX
  QSKIP("a limit on the size of a process's files is a POSIX one");
#else
  QFETCH(QString, name);
  const QByteArray old("an old file");
  const QString file = doortest::OldFile(name, old)(Folder_->path());
  QVERIFY(!file.isEmpty());

  QProcess child;
  child.setChildProcessModifier([] {
    const rlimit limit{kSizeLimit, kSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
  });
  child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kSaveArgument), file});
  QVERIFY(child.waitForFinished(60000));
  const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
           qPrintable(said + QString::fromLocal8Bit(child.readAllStandardError())));
  QVERIFY2(said.startsWith(QStringLiteral("Could not save \u201C") +
                           QDir::toNativeSeparators(file) + QStringLiteral("\u201D: ")),
           qPrintable(said));
  QCOMPARE(Contents(Folder_->path()), (QMap<QString, QByteArray>{{name, old}}));
#endif
}

namespace {

// The child of saveCutShort: saves a drawn door as `file`, writing what
// the message boxes said on its standard output. Exits 0 when the save
// failed.
int SaveInThisProcess(const QString& file) {
  TForm1 form = TForm1::Create();
  form.show();
  Press(form, doortest::EntryOf(doortest::kWideDoor));
  TMessageCloser messages;
  const door::TExportTarget target = door::ExportTarget(CoreText(file), door::TExportFormat::Pdf);
  const bool saved = form.ExportActions->Save(QtText(target.FileName), target.Format);
  std::fputs(qPrintable(messages.Texts().join(u'\n')), stdout);
  return saved ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  return doortest::ExportTestMain<TFailedSaveTest>(
      argc, argv, [](int count, char* arguments[]) -> std::optional<int> {
        if (count != 3 || qstrcmp(arguments[1], kSaveArgument) != 0) return std::nullopt;
        return SaveInThisProcess(QString::fromLocal8Bit(arguments[2]));
      });
}

#include "FailedSaveTest.moc"
