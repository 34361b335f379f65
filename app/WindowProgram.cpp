#include <windows.h>

#include <string>

#include "SaveThrough.h"
#include "StandardStreams.h"
#include "WindowStart.h"

namespace {

// This program's own file, in full, however long its path.
std::wstring OwnFile() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (size < path.size()) {
      path.resize(size);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// The command line as the console gave it, after the program's name (read
// as the C runtime reads it: in quotes, or up to the first blank), word
// for word: quotes, Qt's own options and all.
const wchar_t* ArgumentsAsTyped() {
  const wchar_t* rest = GetCommandLineW();
  if (*rest == L'"') {
    ++rest;
    while (*rest != L'\0' && *rest != L'"') ++rest;
    if (*rest == L'"') ++rest;
  } else {
    while (*rest != L'\0' && *rest != L' ' && *rest != L'\t') ++rest;
  }
  return rest;
}

// doorsketch.exe beside this program, with these arguments; not waited
// for. It takes no share in this console (DETACHED_PROCESS, which wine
// needs to be told for a window program too), whose closing would end
// it, and no standard handles: it prints nothing when it opens the window.
int StartWindowProgram() {
  std::wstring program = OwnFile();
  const std::size_t dot = program.find_last_of(L'.');
  const std::size_t folderEnd = program.find_last_of(L"\\/");
  if (dot != std::wstring::npos && (folderEnd == std::wstring::npos || dot > folderEnd)) {
    program.resize(dot);
  }
  program += L".exe";
  std::wstring line = L'"' + program + L'"' + ArgumentsAsTyped();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                      nullptr, nullptr, &startup, &started)) {
    const QString reason = qt_error_string(static_cast<int>(GetLastError()));
    return Print(stderr,
                 QStringLiteral("doorsketch: Could not start \u201C%1\u201D: %2.\n")
                     .arg(QString::fromStdWString(program), WithoutFullStop(reason)),
                 1);
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return 0;
}

}  // namespace

bool ShowsWindowHere() { return false; }

int ShowWindowFirstThing(int&, char**) { return StartWindowProgram(); }

int ShowWindowWithJob(const QString&) { return StartWindowProgram(); }
