/*
 * Sends text to a standard stream and turns a failed write into a reason or an exit status. Print
 * goes through Write, which on Windows hands UTF-16 to the console when ConsoleOf finds one;
 * otherwise the text goes through stdio as UTF-8. An empty optional means success all the way up.
 */
#include "StandardStreams.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>

#include "SaveThrough.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

std::optional<QString> WriteBytes(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  const std::size_t size = static_cast<std::size_t>(bytes.size());
  errno = 0;
  // A full disk or closed pipe may show only when the buffer is flushed, so both calls must
  // succeed.
  if (std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0) {
    return std::nullopt;
  }
  return QString::fromLocal8Bit(std::strerror(errno));
}

#ifdef Q_OS_WIN
// The console `stream` writes to, or nothing for a file, a pipe or no
// stream at all.
HANDLE ConsoleOf(std::FILE* stream) {
  const int descriptor = _fileno(stream);
  if (descriptor < 0) return nullptr;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  // GetConsoleMode fails on a handle that is no console, which is what tells a file or pipe apart.
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  return handle;
}

std::optional<QString> WriteToConsole(HANDLE console, const QString& text) {
  const auto* characters = reinterpret_cast<const wchar_t*>(text.utf16());
  for (qsizetype done = 0; done < text.size();) {
    DWORD written = 0;
    // One call may take only part of the text, so the loop goes on from `done`; a count of zero is
    // a failure, or the loop would never end.
    if (!WriteConsoleW(console, characters + done, static_cast<DWORD>(text.size() - done), &written,
                       nullptr) ||
        written == 0) {
      return qt_error_string(static_cast<int>(GetLastError()));
    }
    done += written;
  }
  return std::nullopt;
}
#endif

}  // namespace

std::optional<QString> Write(std::FILE* stream, const QString& text) {
#ifdef Q_OS_WIN
  if (const HANDLE console = ConsoleOf(stream)) {
    // Whatever the stream still holds goes first, in its order.
    if (std::fflush(stream) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    return WriteToConsole(console, text);
  }
#endif
  return WriteBytes(stream, text);
}

int Print(std::FILE* stream, const QString& text, int status) {
  const std::optional<QString> failure = Write(stream, text);
  if (!failure) return status;
  // When standard error itself failed, the status alone tells.
  if (stream != stderr) {
    Write(stderr, QStringLiteral("doorsketch: Could not write to standard output: %1.\n")
                      .arg(WithoutFullStop(*failure)));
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
