# The program's icon and Windows version record, and how it installs.
# Included at the end of ui/CMakeLists.txt, once the doorsketch target exists.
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

# Explorer's icon and the version record (Properties > Details) of
# doorsketch.exe.
set(DOORSKETCH_ICO ${doorsketch_resources}/doorsketch.ico)
# Configured on every platform, so that the Linux build can check it with
# a cross resource compiler; compiled in only on Windows.
configure_file(${doorsketch_resources}/doorsketch.rc.in ${CMAKE_CURRENT_BINARY_DIR}/doorsketch.rc
  @ONLY)
if(WIN32)
  target_sources(doorsketch PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/doorsketch.rc)
endif()

install(TARGETS doorsketch
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
  install(FILES ${doorsketch_resources}/${DOORSKETCH_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${doorsketch_resources}/${DOORSKETCH_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${doorsketch_resources}/${DOORSKETCH_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The sizes scripts/render-icons makes.
  foreach(size 16 32 48 64 128 256)
    install(FILES ${doorsketch_resources}/icons/${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${DOORSKETCH_APP_ID}.png)
  endforeach()
endif()
