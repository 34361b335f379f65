# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix) and runs what it builds, the tests and their
# discovery, under wine.
#
# MinGW's long double is the x87 80-bit type, as on x86 Linux, so the
# picture's scale is computed exactly as it is there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)

# The posix thread model gives std::thread and std::mutex with GCC 12; the
# win32 one does not. Other distributions have only the plain names.
find_program(CMAKE_C_COMPILER NAMES ${mingw_triple}-gcc-posix ${mingw_triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${mingw_triple}-g++-posix ${mingw_triple}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime (libgcc, libstdc++, winpthread): the executables need no
# MinGW DLL beside them, under wine or on a real Windows machine. A build
# against Qt's DLLs, which link the runtime DLLs, turns this off and ships
# those, so that the program and Qt share one runtime.
if(NOT DOORSKETCH_SHARED_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

# Debian installs wine64 outside PATH unless the "wine" package is there too.
find_program(DOORSKETCH_WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(DOORSKETCH_WINESERVER NAMES wineserver PATHS /usr/lib/wine)
if(DOORSKETCH_WINE AND DOORSKETCH_WINESERVER)
  # A prefix of the build's own, so tests never touch the user's ~/.wine.
  # No debug chatter, and no offer to install Mono or Gecko: nothing here
  # needs them and CI has no display to ask on.
  set(DOORSKETCH_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEPREFIX=${DOORSKETCH_WINEPREFIX} WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml=
      /bin/sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${DOORSKETCH_WINE} ${DOORSKETCH_WINESERVER})
endif()
