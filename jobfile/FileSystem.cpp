#include "FileSystem.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <QFileInfo>
#endif

namespace jobfile {

std::optional<QString> NotARegularFile(const QString& fileName) {
#ifdef Q_OS_UNIX
  // stat, unlike QFileInfo, tells a FIFO from a device.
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

std::optional<QString> WriteWhole(QIODevice& device, const QByteArray& bytes) {
  // A write cut short (a file size limit, a full disk) returns what it
  // wrote and sets no error; the system gives its reason only to the next
  // write, the one that writes nothing, so the rest is always tried again.
  qsizetype written = 0;
  while (written < bytes.size()) {
    const qint64 wrote = device.write(bytes.constData() + written, bytes.size() - written);
    if (wrote <= 0) {
      return wrote < 0 ? device.errorString() : QStringLiteral("the file was cut short");
    }
    written += wrote;
  }
  return std::nullopt;
}

}  // namespace jobfile
