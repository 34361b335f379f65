# The Debian package, made by CPack from the install rules (app/Install.cmake):
# the program, its desktop entry and metainfo, and its icon in the hicolor
# theme, under /usr. `cmake --workflow --preset package` builds
# build/package/doorsketch_<version>_<arch>.deb. Included from the top-level
# CMakeLists.txt once the window's targets exist.
if(DOORSKETCH_BUILD_UI AND WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
  return()
endif()
if(NOT DOORSKETCH_BUILD_UI OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME doorsketch)
# The synopsis line of the package's description; the long description
# after it says what the metainfo says.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw a door divided by mullions and see its openings")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Door Sketch draws the front view of a door divided into one to four vertical\n"
  "sections, each split by a horizontal mullion into an upper and a lower\n"
  "opening. Type the door's height and width, the height of the mullion above\n"
  "the base and the mullion width, choose the number of sections and press\n"
  "Draw it: the door is drawn to scale and the widths and heights of the\n"
  "openings are listed beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Door Sketch maintainers <maintainers@doorsketch.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries the program links (Qt 6 Widgets, Print Support, SVG, Gui,
# Core and the C++ runtime) as dpkg-shlibdeps finds them; the fonts it asks
# for by name (Arial, which fontconfig maps to Liberation Sans) are no
# library, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Qt's plugins are loaded at run time, so no library dependency names them:
# the Wayland platform, without which the window runs through XWayland,
# and the GTK platform theme, through which it follows a GNOME desktop's
# light or dark theme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-gtk-platformtheme")

include(CPack)
