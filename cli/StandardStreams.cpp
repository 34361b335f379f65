#include "StandardStreams.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

int Print(std::FILE* stream, const QString& text, int status) {
  const QByteArray bytes = text.toUtf8();
  const std::size_t size = static_cast<std::size_t>(bytes.size());
  errno = 0;
  if (std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0) {
    return status;
  }
  const int error = errno;
  if (stream != stderr) {
    const QByteArray message =
        QStringLiteral("doorsketch: Could not write to standard output: %1.\n")
            .arg(QString::fromLocal8Bit(std::strerror(error)))
            .toUtf8();
    std::fwrite(message.constData(), 1, static_cast<std::size_t>(message.size()), stderr);
    std::fflush(stderr);
  }
  return 1;
}

bool IsTerminal(std::FILE* stream) {
#ifdef Q_OS_WIN
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) != 0;
#endif
}
