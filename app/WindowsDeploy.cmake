# What doorsketch.exe and doorsketch.com need beside them on Windows: the
# DLLs they link and the Qt plugins these load (cmake/DeployWindowsRuntime.cmake
# works them out at install time), and the licences of the Qt and MinGW
# runtime they ship, as the LGPL asks. Qt stays a set of DLLs that a user
# can replace.
# Included from app/CMakeLists.txt after Install.cmake.
include(${PROJECT_SOURCE_DIR}/cmake/WindowsDllDirs.cmake)
doorsketch_windows_dll_dirs(dll_dirs)
# The first is Qt's bin folder, beside its plugins folder.
list(GET dll_dirs 0 qt_dll_dir)
get_filename_component(qt_prefix "${qt_dll_dir}" DIRECTORY)
find_program(DOORSKETCH_OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)
find_program(DOORSKETCH_STRIP NAMES x86_64-w64-mingw32-strip REQUIRED)

install(CODE "
  set(DOORSKETCH_EXE \"$<TARGET_FILE:doorsketch>;$<TARGET_FILE:doorsketch_console>\")
  set(DOORSKETCH_DLL_DIRS \"${dll_dirs}\")
  set(DOORSKETCH_QT_PLUGINS \"${qt_prefix}/${QT6_INSTALL_PLUGINS}\")
  set(DOORSKETCH_OBJDUMP \"${DOORSKETCH_OBJDUMP}\")
  set(DOORSKETCH_STRIP \"${DOORSKETCH_STRIP}\")
  set(DOORSKETCH_DESTINATION \"${CMAKE_INSTALL_BINDIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/DeployWindowsRuntime.cmake\")")

# Qt's licences, kept with the Qt build by scripts/build-windows-qt, and
# the copyright files of Debian's MinGW runtime packages.
install(DIRECTORY ${qt_prefix}/licences/ DESTINATION licences/Qt)
foreach(package IN ITEMS gcc-mingw-w64-base mingw-w64-common)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licences/MinGW-w64
      RENAME ${package}.txt)
  endif()
endforeach()
