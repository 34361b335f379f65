# The program's icon and Windows version record, and how it installs.
# Included at the end of app/CMakeLists.txt, once the doorsketch target exists.
include(GNUInstallDirs)

# The freedesktop name of the program (reverse domain of its web page): the
# desktop entry, the metainfo and the icon in the theme are all called so.
set(DOORSKETCH_APP_ID org.example.doorsketch)
set(doorsketch_resources ${CMAKE_CURRENT_LIST_DIR}/resources)

# The window icon, compiled in as PNGs: reading a PNG needs no plugin at
# start-up, where the SVG would need Qt's SVG image format plugin. The
# sizes a title bar, a task bar and a task switcher ask for, up to twice
# 64 for a screen of twice the resolution; Application.cpp names the same
# sizes. In the window's library, so that the tests start with the icon too.
qt_add_resources(doorsketch_window doorsketch_icon
  PREFIX /icons
  BASE ${doorsketch_resources}/icons
  FILES
    ${doorsketch_resources}/icons/16.png
    ${doorsketch_resources}/icons/32.png
    ${doorsketch_resources}/icons/48.png
    ${doorsketch_resources}/icons/64.png
    ${doorsketch_resources}/icons/128.png)

# Explorer's icon, the version record (Properties > Details) and the
# application manifest of doorsketch.exe, and of doorsketch.com beside it.
set(DOORSKETCH_ICO ${doorsketch_resources}/doorsketch.ico)
set(DOORSKETCH_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/doorsketch.manifest)
configure_file(${doorsketch_resources}/doorsketch.manifest.in ${DOORSKETCH_MANIFEST} @ONLY)
# Configured on every platform, so that the Linux build can check it with
# a cross resource compiler; compiled in only on Windows.
set(DOORSKETCH_FILE_NAME doorsketch.exe)
configure_file(${doorsketch_resources}/doorsketch.rc.in ${CMAKE_CURRENT_BINARY_DIR}/doorsketch.rc
  @ONLY)
if(WIN32)
  target_sources(doorsketch PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/doorsketch.rc)
  # The window tests run with the program's manifest, so that Windows gives
  # them its visual style and resolution as it gives the program
  # (cmake/QtTests.cmake).
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/test-manifest.rc "1 24 \"${DOORSKETCH_MANIFEST}\"\n")
  add_library(doorsketch_test_manifest OBJECT ${CMAKE_CURRENT_BINARY_DIR}/test-manifest.rc)
endif()
if(TARGET doorsketch_console)
  set(DOORSKETCH_FILE_NAME doorsketch.com)
  configure_file(${doorsketch_resources}/doorsketch.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/doorsketch-console.rc @ONLY)
  target_sources(doorsketch_console PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/doorsketch-console.rc)
endif()

install(TARGETS doorsketch
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  BUNDLE DESTINATION .)
# CPack's installer and ZIP take it from here, and the uninstaller removes
# it with the rest.
if(TARGET doorsketch_console)
  install(TARGETS doorsketch_console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
  install(FILES ${doorsketch_resources}/${DOORSKETCH_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${doorsketch_resources}/${DOORSKETCH_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The job file's type, which the desktop entry's MimeType names; the
  # package's trigger of shared-mime-info brings it into the database.
  install(FILES ${doorsketch_resources}/${DOORSKETCH_APP_ID}.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${DOORSKETCH_APP_ID}.xml)
  install(FILES ${doorsketch_resources}/${DOORSKETCH_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The manual page and, as a Debian package has them, the copyright and
  # the changelog, compressed as Debian compresses them (gzip -9n: no name,
  # no time, the same bytes every build).
  find_program(DOORSKETCH_GZIP gzip REQUIRED)
  set(doorsketch_gzipped)
  foreach(file IN ITEMS doorsketch.1 debian/changelog)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
      COMMAND ${DOORSKETCH_GZIP} -9n -c ${doorsketch_resources}/${file} > ${name}.gz
      DEPENDS ${doorsketch_resources}/${file}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      VERBATIM)
    list(APPEND doorsketch_gzipped ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  endforeach()
  add_custom_target(doorsketch_documents ALL DEPENDS ${doorsketch_gzipped})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doorsketch.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${doorsketch_resources}/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The sizes scripts/render-icons makes sharp; the others are for the .ico.
  foreach(size 16 32 48 64 128 256)
    install(FILES ${doorsketch_resources}/icons/${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${DOORSKETCH_APP_ID}.png)
  endforeach()
endif()
