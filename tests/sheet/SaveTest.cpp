// Every file the program writes, written through the one atomic save: a
// door's sheet (PDF, SVG, PNG, CSV), a job's sheets and cut list, and the
// job file. Only a regular file is written; whatever else stands at the
// name is refused and left as it was. A save that the system cuts short
// or refuses at the end says the system's reason and keeps the old file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

#include "Job.h"
#include "JobFile.h"
#include "SaveThrough.h"
#include "SheetExport.h"
#include "SheetSvg.h"

namespace {

using TSave = std::function<std::optional<QString>(const QString& fileName)>;

const door::TDoorSpec kDoor{2100, 1018, 2, 500, 35};

door::TJob JobOf(int doors) {
  door::TJob job;
  job.Details.Job = "Order 7";
  for (int i = 0; i < doors; ++i) door::AddDoor(job, kDoor);
  return job;
}

TSave DoorSheet(door::TExportFormat format) {
  return [format](const QString& fileName) {
    return WriteDoorSheet(fileName, format, door::TDrawingDetails{}, kDoor);
  };
}

TSave JobSheets(door::TExportFormat format, int doors) {
  return [format, doors](const QString& fileName) {
    return WriteJobSheets(fileName, format, JobOf(doors));
  };
}

TSave JobFile(int doors) {
  return [doors](const QString& fileName) { return jobfile::WriteJobFile(fileName, JobOf(doors)); };
}

// The saves, each to a name of its own type.
void AddEverySave() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<TSave>("save");
  QTest::newRow("door's PDF") << "door.pdf" << DoorSheet(door::TExportFormat::Pdf);
  if (kWritesSvg) QTest::newRow("door's SVG") << "door.svg" << DoorSheet(door::TExportFormat::Svg);
  QTest::newRow("door's PNG") << "door.png" << DoorSheet(door::TExportFormat::Png);
  QTest::newRow("door's CSV") << "door.csv" << DoorSheet(door::TExportFormat::Csv);
  QTest::newRow("job's PDF") << "job.pdf" << JobSheets(door::TExportFormat::Pdf, 3);
  QTest::newRow("job's CSV") << "job.csv" << JobSheets(door::TExportFormat::Csv, 3);
  QTest::newRow("job file") << "job.doorjob" << JobFile(3);
}

QByteArray ContentOf(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// Lowers the limit on the size of a file this process may write, and
// ignores the signal a write past it raises, so that the write fails with
// "File too large", as on a full disk; both put back on leaving.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Old_);
    rlimit lowered = Old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
    OldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Old_);
    std::signal(SIGXFSZ, OldHandler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit Old_{};
  void (*OldHandler_)(int) = nullptr;
};
#endif

}  // namespace

Q_DECLARE_METATYPE(TSave)

class TSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyARegularFileIsWritten_data();
  void onlyARegularFileIsWritten();
  void writesThroughALinkToAFile_data() { AddEverySave(); }
  void writesThroughALinkToAFile();
  void saveCutShortSaysWhy_data() { AddEverySave(); }
  void saveCutShortSaysWhy();
  void refusedCommitKeepsTheOldFile();
  void jobStoppedOnTheWayWritesNothing();
};

void TSaveTest::onlyARegularFileIsWritten_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<TSave>("save");
  QTest::addColumn<QString>("kind");  // what stands at the name
  QTest::addColumn<QString>("reason");
  struct TKind {
    const char* Kind;
    const char* Reason;
  };
  const TKind kinds[] = {
#ifdef Q_OS_UNIX
      {"fifo", "it is a FIFO"},
      {"link to a device", "it is a device"},
      {"link to a fifo", "it is a FIFO"},
#endif
      {"folder", "it is a folder"},
  };
  const struct {
    const char* Row;
    const char* Name;
    TSave Save;
  } saves[] = {
      {"door's PDF", "door.pdf", DoorSheet(door::TExportFormat::Pdf)},
      {"door's CSV", "door.csv", DoorSheet(door::TExportFormat::Csv)},
      {"job's PDF", "job.pdf", JobSheets(door::TExportFormat::Pdf, 1)},
      {"job file", "job.doorjob", JobFile(1)},
  };
  for (const TKind& kind : kinds) {
    for (const auto& save : saves) {
      QTest::addRow("%s onto a %s", save.Row, kind.Kind)
          << save.Name << save.Save << kind.Kind << kind.Reason;
    }
  }
}

// Refused with what it is, and left as it was: a FIFO stays a FIFO, a link
// leads where it led, to a device or a FIFO that is still there.
void TSaveTest::onlyARegularFileIsWritten() {
  QFETCH(QString, name);
  QFETCH(TSave, save);
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString file = folder.filePath(name);
  const QString fifo = folder.filePath(QStringLiteral("pipe"));
#ifdef Q_OS_UNIX
  QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  if (kind == QLatin1String("fifo")) QVERIFY(QFile::rename(fifo, file));
  if (kind == QLatin1String("link to a device")) {
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
  }
  if (kind == QLatin1String("link to a fifo")) QVERIFY(QFile::link(fifo, file));
#endif
  if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(file));
  const QStringList before =
      QDir(folder.path())
          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

  const std::optional<QString> failure = save(file);
  QVERIFY(failure);
  QVERIFY2(failure->contains(reason), qPrintable(*failure));

  const QStringList after =
      QDir(folder.path())
          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  QCOMPARE(after, before);
  const QFileInfo info(file);
  QVERIFY(!info.isFile());
  if (kind.startsWith(QLatin1String("link"))) QVERIFY(info.isSymLink());
#ifdef Q_OS_UNIX
  struct stat status {};
  QCOMPARE(stat(QFile::encodeName(fifo).constData(), &status) == 0 && S_ISFIFO(status.st_mode),
           kind != QLatin1String("fifo"));
#endif
}

// A link to a regular file is written through, as it always was: the
// file it leads to takes the new content and the link stays a link.
void TSaveTest::writesThroughALinkToAFile() {
#ifndef Q_OS_UNIX
  QSKIP("QFile::link makes a shortcut here, which a save replaces as a file");
#endif
  QFETCH(QString, name);
  QFETCH(TSave, save);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString target = folder.filePath(QStringLiteral("target"));
  const QString link = folder.filePath(name);
  {
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  if (!QFile::link(target, link)) QSKIP("this system makes no links here");
  const std::optional<QString> failure = save(link);
  QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
  QVERIFY(QFileInfo(link).isSymLink());
  const QByteArray written = ContentOf(target);
  QVERIFY(written.size() > 3);
  QVERIFY(written != "old");
}

// Under a file size limit smaller than every file above, each save fails
// on the way or at its last write, says the system's reason, and leaves
// the old file whole and nothing else beside it.
void TSaveTest::saveCutShortSaysWhy() {
#ifdef Q_OS_UNIX
  QFETCH(QString, name);
  QFETCH(TSave, save);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString file = folder.filePath(name);
  const QByteArray old("the old file");
  {
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.write(old);
  }
  std::optional<QString> failure;
  {
    const TFileSizeLimit limit(200);
    failure = save(file);
  }
  QVERIFY2(failure, "reported as saved");
  QVERIFY2(failure->contains(QStringLiteral("File too large")), qPrintable(*failure));
  QCOMPARE(ContentOf(file), old);
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
#else
  QSKIP("no file size limit to set here");
#endif
}

// A save whose last step, putting the new file in the old one's place, is
// refused says so and leaves the old file: here the old file's folder is
// moved away while the new one is written, so there is no place to put it.
void TSaveTest::refusedCommitKeepsTheOldFile() {
#ifndef Q_OS_UNIX
  QSKIP("a folder holding an open file cannot be moved here");
#endif
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("jobs")));
  const QString file = folder.filePath(QStringLiteral("jobs/door.doorjob"));
  {
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.write("old");
  }
  const std::optional<QString> failure = SaveThrough(file, [&](QIODevice& output) {
    const std::optional<QString> written = WriteAll(output, QByteArrayLiteral("new content"));
    QDir(folder.path()).rename(QStringLiteral("jobs"), QStringLiteral("moved"));
    return written;
  });
  QVERIFY2(failure, "reported as saved");
  QVERIFY(!failure->isEmpty());
  QCOMPARE(ContentOf(folder.filePath(QStringLiteral("moved/door.doorjob"))), QByteArray("old"));
  QVERIFY(!QFileInfo::exists(file));
}

// A job's PDF is told page by page, the pages numbered in order out of
// all of them (a sheet per door, then the cut list's); stopped on the way
// (Cancel in the Job window), it leaves the old file as it was.
void TSaveTest::jobStoppedOnTheWayWritesNothing() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("job.pdf"));
  {
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.write("old");
  }
  const door::TJob job = JobOf(4);
  std::vector<std::int64_t> told;
  std::int64_t total = 0;
  QVERIFY(!WriteJobSheets(file + QStringLiteral(".new.pdf"), door::TExportFormat::Pdf, job,
                          [&](std::int64_t done, std::int64_t all) {
                            told.push_back(done);
                            total = all;
                            return true;
                          }));
  QCOMPARE(told, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  QCOMPARE(total, 5);

  const auto failure = WriteJobSheets(file, door::TExportFormat::Pdf, job,
                                      [](std::int64_t done, std::int64_t) { return done < 2; });
  QVERIFY2(failure, "reported as written");
  QCOMPARE(ContentOf(file), QByteArray("old"));
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"job.pdf", "job.pdf.new.pdf"}));
}

QTEST_MAIN(TSaveTest)

#include "SaveTest.moc"
