#include "SaveThrough.h"

#include <QByteArray>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Gathers the writes and hands them on to the file, unbuffered, in
// chunks taken whole: a file takes part of a write and fails only on the
// next with the system's reason (a buffered one then says "Unknown error"),
// and a writer that ignores the count it gets back (a PDF writer's stream)
// would never see it. The first failure is kept; every write after it
// fails too.
class TWholeWrites final : public QIODevice {
 public:
  explicit TWholeWrites(QIODevice& file) : File_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  // Hands on what is still gathered; the failure, if any.
  const std::optional<QString>& Finish() {
    Drain();
    return Failure_;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (Failure_) return -1;
    Gathered_.append(data, size);
    if (Gathered_.size() >= kChunk) Drain();
    return Failure_ ? -1 : size;
  }

 private:
  static constexpr qsizetype kChunk = 64 * 1024;

  void Drain() {
    for (qsizetype done = 0; !Failure_ && done < Gathered_.size();) {
      const qint64 written = File_.write(Gathered_.constData() + done, Gathered_.size() - done);
      if (written <= 0) {
        Failure_ = File_.errorString();
        setErrorString(*Failure_);
      } else {
        done += written;
      }
    }
    Gathered_.clear();
  }

  QIODevice& File_;
  QByteArray Gathered_;
  std::optional<QString> Failure_;
};

}  // namespace

// The reading side (a job file) asks too: opening a FIFO blocks until
// someone writes to it.
std::optional<QString> NotARegularFile(const QString& fileName) {
#ifdef Q_OS_UNIX
  // stat, unlike QFileInfo, tells a FIFO from a device; it follows links.
  struct stat status {};
  if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) return std::nullopt;
  if (S_ISREG(status.st_mode)) return std::nullopt;
  if (S_ISDIR(status.st_mode)) return QStringLiteral("it is a folder");
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("it is a FIFO");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return QStringLiteral("it is a device");
  if (S_ISSOCK(status.st_mode)) return QStringLiteral("it is a socket");
#else
  const QFileInfo info(fileName);
  if (!info.exists() || info.isFile()) return std::nullopt;
  if (info.isDir()) return QStringLiteral("it is a folder");
#endif
  return QStringLiteral("it is not a regular file");
}

std::optional<QString> SaveThrough(const QString& fileName,
                                   const std::function<std::optional<QString>(QIODevice&)>& write) {
  if (std::optional<QString> other = NotARegularFile(fileName)) return other;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  TWholeWrites output(file);
  const std::optional<QString> failure = write(output);
  const std::optional<QString> systemFailure = output.Finish();
  if (failure || systemFailure) {
    // The system's reason first: the writer's own is only that it stopped.
    const QString reason = systemFailure.value_or(failure.value_or(QString()));
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> WriteAll(QIODevice& output, const QByteArray& bytes) {
  if (output.write(bytes) == bytes.size()) return std::nullopt;
  return output.errorString();
}

QString WithoutFullStop(const QString& reason) {
  const QString text = reason.trimmed();
  return text.endsWith(u'.') ? text.chopped(1) : text;
}
