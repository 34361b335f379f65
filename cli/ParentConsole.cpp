#include "ParentConsole.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

// A handle the parent passed on (a redirection) is kept as it is.
bool Redirected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void AttachParentConsole() {
  const bool output = Redirected(STD_OUTPUT_HANDLE);
  const bool error = Redirected(STD_ERROR_HANDLE);
  if (output && error) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  FILE* stream = nullptr;
  if (!output) freopen_s(&stream, "CONOUT$", "w", stdout);
  if (!error) freopen_s(&stream, "CONOUT$", "w", stderr);
}

#else

void AttachParentConsole() {}

#endif
