# Which source the Qt DLLs shipped on Windows are built from, as
# scripts/build-windows-qt records it in its stamp: Debian's qt6-base source
# package of the host's version, and Qt SVG from Debian's qt6-svg or from
# Qt's own tarball. The About box and the licences folder name them, as the
# LGPL asks for the source of the very libraries shipped. Sets, empty for a
# Qt without that stamp:
#   DOORSKETCH_QT_BASE_VERSION   Debian's version of qt6-base (6.4.2+dfsg-10)
#   DOORSKETCH_QT_SVG_SOURCE     what Qt SVG is built from, in words
#   DOORSKETCH_QT_SVG_URL        where that source is had
# Needs Qt6_DIR (<prefix>/lib/cmake/Qt6).
function(doorsketch_shipped_qt_source)
  set(base "")
  set(svg "")
  set(svg_url "")
  get_filename_component(prefix "${Qt6_DIR}/../../.." ABSOLUTE)
  set(stamp ${prefix}/doorsketch-complete)
  if(EXISTS ${stamp})
    file(STRINGS ${stamp} base_line REGEX "^qt6-base: ")
    string(REGEX REPLACE "^qt6-base: " "" base "${base_line}")
    file(STRINGS ${stamp} svg_line REGEX "^qt6-svg: ")
    if(svg_line MATCHES "\\(Qt's qtsvg-everywhere-src-([0-9.]+)\\.tar\\.xz\\)")
      set(version ${CMAKE_MATCH_1})
      string(REGEX MATCH "^[0-9]+\\.[0-9]+" series ${version})
      set(svg "Qt's own source of its ${version} release, qtsvg-everywhere-src-${version}.tar.xz")
      set(svg_url "https://download.qt.io/archive/qt/${series}/${version}/submodules/")
    elseif(svg_line MATCHES "\\(Debian's qt6-svg ([^)]+)\\)")
      set(svg "Debian's qt6-svg ${CMAKE_MATCH_1} source package")
      set(svg_url "https://deb.debian.org/debian/pool/main/q/qt6-svg/")
    endif()
  endif()
  set(DOORSKETCH_QT_BASE_VERSION "${base}" PARENT_SCOPE)
  set(DOORSKETCH_QT_SVG_SOURCE "${svg}" PARENT_SCOPE)
  set(DOORSKETCH_QT_SVG_URL "${svg_url}" PARENT_SCOPE)
endfunction()
