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
endif()
