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

# The licence texts, with the line ends Windows' editors expect: a copy of
# SOURCE at licences/DESTINATION with CRLF line ends, made when the build
# is configured.
set(licences ${CMAKE_CURRENT_BINARY_DIR}/licences)
function(doorsketch_windows_text source destination)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${licences}/${destination} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
file(REMOVE_RECURSE ${licences})
# Qt's licences, kept with the Qt build by scripts/build-windows-qt, and
# where the source of the DLLs shipped is had (cmake/ShippedQtSource.cmake).
file(GLOB_RECURSE qt_licences RELATIVE ${qt_prefix}/licences ${qt_prefix}/licences/*)
foreach(file IN LISTS qt_licences)
  doorsketch_windows_text(${qt_prefix}/licences/${file} Qt/${file})
endforeach()
if(DOORSKETCH_QT_BASE_VERSION)
  string(REPLACE "+" "%2B" DOORSKETCH_QT_BASE_SNAPSHOT_VERSION "${DOORSKETCH_QT_BASE_VERSION}")
  configure_file(${PROJECT_SOURCE_DIR}/app/resources/qt-sources.txt.in ${licences}/Qt/SOURCES.txt
    @ONLY NEWLINE_STYLE CRLF)
endif()
# The copyright files of Debian's MinGW runtime packages.
foreach(package IN ITEMS gcc-mingw-w64-base mingw-w64-common)
  if(EXISTS /usr/share/doc/${package}/copyright)
    doorsketch_windows_text(/usr/share/doc/${package}/copyright MinGW-w64/${package}.txt)
  endif()
endforeach()
install(DIRECTORY ${licences}/ DESTINATION licences)
