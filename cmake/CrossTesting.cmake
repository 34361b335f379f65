# What the tests need in a cross build (see mingw-w64-x86_64.cmake).

# Debian's libgtest-dev holds host libraries only; its googletest package
# ships the sources, which build for any target.
set(DOORSKETCH_GOOGLETEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources, built for the target in cross builds")
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
# Native Windows locks and thread-local storage, as a Windows build of
# GoogleTest has them.
set(gtest_disable_pthreads ON CACHE BOOL "")
add_subdirectory(${DOORSKETCH_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL SYSTEM)

# Programs built against Qt's DLLs (the windows-app preset) find them, and
# the MinGW runtime DLLs, where the cross build has them; they run on the
# caller's X server (DISPLAY) through Qt's windows platform, whatever
# platform a test asks for elsewhere, in a prefix whose registry gives a
# desktop of 120 dpi (or another, DOORSKETCH_WINE_DPI) with Arial, and windows that wait for no window
# manager (there is none on the test's X server). Qt on Windows logs (QTest's results too)
# to the debugger unless the process has a console, which under wine it
# has not; QT_FORCE_STDERR_LOGGING sends it all to the standard streams.
if(DOORSKETCH_WINEPREFIX AND DOORSKETCH_BUILD_UI)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsDllDirs.cmake)
  doorsketch_windows_dll_dirs(DOORSKETCH_WINE_DLL_DIRS)
  list(JOIN DOORSKETCH_WINE_DLL_DIRS ":" wine_dll_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env
      DOORSKETCH_WINE_DLL_PATH=${wine_dll_path} QT_QPA_PLATFORM=windows QT_FORCE_STDERR_LOGGING=1
      DOORSKETCH_WINE_REGISTRY=${CMAKE_CURRENT_LIST_DIR}/wine-desktop.reg:${CMAKE_CURRENT_LIST_DIR}/wine-no-window-manager.reg
      DOORSKETCH_WINE_PREFIX_DPI=120
      ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

# Wine builds its prefix on first start, which takes seconds; doing that
# during the build keeps it out of the test discovery's time limit.
if(DOORSKETCH_WINEPREFIX)
  set(stamp ${CMAKE_BINARY_DIR}/wineprefix.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c exit
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    COMMENT "Creating the wine prefix ${DOORSKETCH_WINEPREFIX}"
    VERBATIM)
  add_custom_target(wineprefix ALL DEPENDS ${stamp})
  # The window's tests at other resolutions than the prefix's 120 dpi (those
  # the windows-app test preset runs) have prefixes of their own, set to
  # theirs by wine-run.sh; made here too, side by side.
  if(DOORSKETCH_BUILD_UI)
    foreach(dpi IN ITEMS 96 144 192)
      set(stamp ${CMAKE_BINARY_DIR}/wineprefix-${dpi}dpi.stamp)
      add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E env DOORSKETCH_WINE_DPI=${dpi}
                ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c exit
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Creating the wine prefix ${DOORSKETCH_WINEPREFIX}-${dpi}dpi"
        VERBATIM)
      add_custom_target(wineprefix_${dpi}dpi ALL DEPENDS ${stamp})
    endforeach()
  endif()
endif()
