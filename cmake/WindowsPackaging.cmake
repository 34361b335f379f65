# The Windows installer and ZIP, made by CPack from the install rules
# (ui/Install.cmake, ui/WindowsDeploy.cmake) with Debian's NSIS:
# `cpack --preset windows-app` builds build/windows-app/doorsketch-<version>-win64.exe
# and .zip. The installer puts the program's folder in Program Files,
# with a Start-menu entry and an uninstaller; /S installs it silently.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME doorsketch)
set(CPACK_PACKAGE_VENDOR "Door Sketch")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Draws a door divided by mullions and lists its openings")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Door Sketch")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Door Sketch")
# The Start-menu entry; the program sits at the top of its folder.
set(CPACK_PACKAGE_EXECUTABLES doorsketch "Door Sketch")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME "Door Sketch")
set(CPACK_NSIS_DISPLAY_NAME "Door Sketch")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# makensis makes a 32-bit installer unless told otherwise; a 64-bit one
# sees the real Program Files and the 64-bit registry.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/ui/resources/doorsketch.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/ui/resources/doorsketch.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME doorsketch.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# No licence to agree to: the program asks for none, and CPack's default
# page would show CMake's own placeholder text. The licences of what it
# ships are in the installed licences folder.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)

# .doorjob files open in the program; the uninstaller removes that.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsJobAssociation.cmake)

include(CPack)
