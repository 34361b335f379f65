# The Windows installer and ZIP, made by CPack from the install rules
# (app/Install.cmake, app/WindowsDeploy.cmake) with Debian's NSIS:
# `cpack --preset windows-app` builds build/windows-app/doorsketch-<version>-win64.exe
# and .zip. The installer, from the template in windows-installer/, puts
# the program's folder in Program Files (or, on a reinstall, where it is),
# with a Start-menu entry, an optional desktop shortcut and an uninstaller;
# /S installs it silently, /DESKTOP with the desktop shortcut. Its exit
# statuses are listed at the top of the template.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows-installer)
set(CPACK_PACKAGE_NAME doorsketch)
set(CPACK_PACKAGE_VENDOR "${DOORSKETCH_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Draws a door divided by mullions and lists its openings")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Door Sketch")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Door Sketch")
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME "Door Sketch")
set(CPACK_NSIS_DISPLAY_NAME "Door Sketch")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/resources/doorsketch.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/resources/doorsketch.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
# For the template: the uninstall entry's publisher is the one the
# program's version record names; the installer's own version record
# takes the four-part form.
set(CPACK_DOORSKETCH_PUBLISHER "${DOORSKETCH_PUBLISHER}")
set(CPACK_DOORSKETCH_VERSION_DOTS "${DOORSKETCH_VERSION_DOTS}")
set(CPACK_DOORSKETCH_COPYRIGHT "${DOORSKETCH_COPYRIGHT}. Proprietary, all rights reserved.")
set(CPACK_DOORSKETCH_INSTALLER_IMAGES ${PROJECT_SOURCE_DIR}/app/resources/installer)

# .doorjob files open in the program; the uninstaller removes that.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsJobAssociation.cmake)

include(CPack)
