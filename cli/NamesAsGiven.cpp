#include "NamesAsGiven.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <string_view>

#include "SaveThrough.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#endif

namespace {

constexpr char16_t kFirstKept = 0xDC80;  // the byte 0x80
constexpr char16_t kLastKept = 0xDCFF;   // the byte 0xFF

// Whether text[i] is a kept byte: a low surrogate of the kept range with
// no high surrogate before it (which would make it half of a character).
bool IsKeptByte(const QString& text, qsizetype i) {
  const char16_t unit = text[i].unicode();
  return unit >= kFirstKept && unit <= kLastKept && (i == 0 || !text[i - 1].isHighSurrogate());
}

// The text with each kept byte handed to `kept` and each run of the rest
// to `plain`.
template <typename TPlain, typename TKept>
void ForEachPart(const QString& text, TPlain plain, TKept kept) {
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsKeptByte(text, i)) continue;
    plain(QStringView(text).sliced(run, i - run));
    kept(static_cast<char>(text[i].unicode() - kFirstKept + 0x80));
    run = i + 1;
  }
  plain(QStringView(text).sliced(run));
}

bool HasKeptBytes(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsKeptByte(text, i)) return true;
  }
  return false;
}

#ifdef Q_OS_UNIX

// The length of the UTF-8 sequence `bytes` begins with, or 0 where it is
// none (a stray continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF, a sequence cut short), as RFC 3629 sets it out.
std::size_t SequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
  };
  const auto continuing = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
    }
    return true;
  };
  const unsigned first = byte(0);
  const unsigned second = byte(1);
  if (first < 0x80) return 1;
  if (first >= 0xC2 && first <= 0xDF) return continuing(1, 2) ? 2 : 0;
  // The second byte's range where the first narrows it.
  unsigned low = 0x80, high = 0xBF;
  if (first == 0xE0) low = 0xA0;
  if (first == 0xED) high = 0x9F;
  if (first == 0xF0) low = 0x90;
  if (first == 0xF4) high = 0x8F;
  if (second < low || second > high) return 0;
  if (first >= 0xE0 && first <= 0xEF) return continuing(2, 3) ? 3 : 0;
  if (first >= 0xF0 && first <= 0xF4) return continuing(2, 4) ? 4 : 0;
  return 0;
}

QString Decoded(std::string_view bytes) {
  QString text;
  std::size_t run = 0, i = 0;
  const auto flush = [&] {
    text += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(i - run));
  };
  while (i < bytes.size()) {
    const std::size_t length = SequenceLength(bytes.substr(i));
    if (length > 0) {
      i += length;
      continue;
    }
    flush();
    text += QChar(static_cast<char16_t>(kFirstKept + static_cast<unsigned char>(bytes[i]) - 0x80));
    run = ++i;
  }
  flush();
  return text;
}

QByteArray Encoded(const QString& text) {
  QByteArray bytes;
  ForEachPart(
      text, [&](QStringView part) { bytes += part.toUtf8(); }, [&](char byte) { bytes += byte; });
  return bytes;
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString Quoted(const QString& name) { return QStringLiteral("\u201C%1\u201D").arg(name); }

#endif

}  // namespace

QStringList ArgumentsAsGiven([[maybe_unused]] int argc, [[maybe_unused]] const char* const* argv) {
#ifdef Q_OS_UNIX
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(Decoded(argv[i]));
  return arguments;
#else
  return QCoreApplication::arguments();
#endif
}

QString ArgumentText(const QString& argument) {
  QString text;
  ForEachPart(
      argument, [&](QStringView part) { text += part; },
      [&](char) { text += QChar(QChar::ReplacementCharacter); });
  return text;
}

jobfile::TJobFileContents ReadJobFileNamed(const QString& name) {
  if (!HasKeptBytes(name)) return jobfile::ReadJobFile(name);
#ifdef Q_OS_UNIX
  const auto failure = [&](const QString& reason) {
    return jobfile::TJobFileProblem{QStringLiteral("Could not open %1: %2.")
                                        .arg(Quoted(ArgumentText(name)), WithoutFullStop(reason))};
  };
  const int handle = ::open(Encoded(name).constData(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return failure(Reason(errno));
  QFile file;
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    return failure(file.errorString());
  }
  // As ReadJobFile: one byte over the cap is enough to know.
  const QByteArray bytes = file.read(jobfile::kMaxFileBytes + 1);
  if (bytes.size() > jobfile::kMaxFileBytes)
    return failure(QStringLiteral("it is larger than 64 MiB"));
  if (file.error() != QFileDevice::NoError) return failure(file.errorString());
  jobfile::TJobFileContents contents = jobfile::ParseJobFile(bytes);
  if (const auto* problem = std::get_if<jobfile::TJobFileProblem>(&contents)) {
    return failure(problem->Text);
  }
  return contents;
#else
  return jobfile::ReadJobFile(name);
#endif
}

std::optional<QString> SaveNamed(
    const QString& name, const std::function<std::optional<QString>(const QString&)>& save) {
  if (!HasKeptBytes(name)) return save(name);
#ifdef Q_OS_UNIX
  const QByteArray path = Encoded(name);
  const qsizetype slash = path.lastIndexOf('/');
  QByteArray folder = slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
  if (!folder.startsWith('/')) {
    const std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    if (!here) return Reason(errno);
    folder = QByteArray(here.get()) + '/' + folder;
  }
  // Qt makes every name absolute through the working folder, as text, so
  // a folder named with kept bytes is reached through a link to it under
  // a name Qt can take; the file is written there under a name of its own
  // and then renamed, by its bytes, to the name given.
  const QTemporaryDir links;
  if (!links.isValid()) return links.errorString();
  const QString alias = links.filePath(QStringLiteral("folder"));
  const QByteArray aliasBytes = QFile::encodeName(alias);
  if (::symlink(folder.constData(), aliasBytes.constData()) != 0) return Reason(errno);
  const QString own =
      alias + QStringLiteral("/.doorsketch-%1.part").arg(QCoreApplication::applicationPid());
  std::optional<QString> failure = save(own);
  if (!failure && ::rename(QFile::encodeName(own).constData(), path.constData()) != 0) {
    failure = Reason(errno);
    ::unlink(QFile::encodeName(own).constData());
  }
  // The link alone, not the folder it leads to, before the links' folder goes.
  ::unlink(aliasBytes.constData());
  return failure;
#else
  return save(name);
#endif
}
