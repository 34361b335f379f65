#!/usr/bin/env bash
# The Windows installer end to end, under wine, as a user meets it: check
# that it is a 64-bit installer, install silently (/S) into a fresh prefix
# of a Windows desktop at 120 dpi, find the program and its Start-menu
# entry, start the installed program and check its client area, that
# Enter draws exactly the core's picture of the initial door, that a bad
# input gives its message centred on the screen, that the credit bar
# hands the web address to the browser and that Alt+F4 ends it with
# status 0. Around that, what a reinstall meets: the version records (the
# copyright's year and terms) and the icon's sizes, the licence texts (CRLF
# line ends, the source of the Qt DLLs shipped), the uninstall entry (its
# folder, size, publisher, no Modify or Repair), an installer or
# uninstaller started while the program runs stopping short with the copy
# and its registration kept, a reinstall by its pages that asks at Install
# for the program to be closed and whose Finish page starts it, a reinstall
# cancelled at its Welcome page leaving the copy as it was, one failing on
# a file leaving a copy that can be uninstalled, and one into another
# folder leaving a single copy, which the next reinstall finds. Then
# uninstall silently and expect nothing left: the folder, the shortcuts,
# the registry keys; and the user's home as it was before the test.
#   installer-e2e.sh INSTALLER SCREEN_TOOL
# SCREEN_TOOL is doorsketch_screen_tool of a Linux build (tests/e2e). Starts
# its own Xvfb through scripts/xvfb-session.
set -euo pipefail

usage="usage: $0 INSTALLER SCREEN_TOOL"
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
installer=$(realpath "${1:?$usage}")
tool=$(realpath "${2:?$usage}")

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  DOORSKETCH_IN_XVFB=1 exec "$repo/scripts/xvfb-session" --screen 1600x1000x24 "$0" "$@"
fi

# The program starts as a Windows user starts it: with none of the Qt
# settings meant for Linux programs on this X server (QT_QPA_PLATFORM=xcb).
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$name"; done

# The X helpers the Linux end-to-end tests use.
# shellcheck source=../e2e/e2e-lib.sh
. "$repo/tests/e2e/e2e-lib.sh"

# shellcheck source=wine-prefix.sh
. "$here/wine-prefix.sh" installer
export DOORSKETCH_WINE_REGISTRY=$work/desktop.reg
app_pid=
finish() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  remove_wine_prefix
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/app.log" ] && { echo "--- the program's output:"; cat "$work/app.log"; }
  exit 1
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Door Sketch'
# A value of a registry key as reg.exe shows it, "TYPE DATA"; nothing when
# there is none.
reg_value() {
  run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'
}
has_key() { run reg query "$1" >/dev/null 2>&1; }
# A string of a Windows program's version record (wrestool, icoutils): the
# record's UTF-16 text, the key ending one line and its value on the next
# that is not empty.
version_value() {
  wrestool -x --raw -t 16 "$1" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
    awk -v key="$2" 'found && NF { print; exit }
      length($0) >= length(key) && substr($0, length($0) - length(key) + 1) == key { found = 1 }'
}
# Where the program is installed, as Explorer and the uninstall entry name it.
windows_folder='C:\Program Files\Door Sketch'
desktop_shortcut() { find "$WINEPREFIX/drive_c" -path '*Desktop*' -name 'Door Sketch.lnk' | head -n 1; }
start_menu_entry() { find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Door Sketch.lnk' | head -n 1; }
# The installed copy and its registration: the program, the uninstaller,
# the uninstall entry naming the folder, the Start-menu entry, .doorjob's
# association. Says what is missing.
registration_in() {
  local file
  for file in "${@:3}" Uninstall.exe; do
    [ -e "$1/$file" ] || { echo "$file"; return 1; }
  done
  [ "$(reg_value "$uninstall_key" InstallLocation)" = "REG_SZ $2" ] || { echo "the uninstall entry"; return 1; }
  [ -n "$(start_menu_entry)" ] || { echo "the Start-menu entry"; return 1; }
  has_key 'HKLM\Software\Classes\DoorSketch.Job\shell\open\command' || { echo "the .doorjob association"; return 1; }
}

# Alt+F4 on the program's window ends it, with status 0 when the test
# started it (app_pid); one started by the installer has its window gone.
close_program() { # WHICH
  main_window || fail "$1 has no window"
  timeout "$patience" xdotool windowfocus --sync "$window" || fail "$1 did not take the focus"
  xdotool key alt+F4
  if [ -z "$app_pid" ]; then
    no_window() { ! main_window; }
    wait_for no_window || fail "$1 kept its window after Alt+F4"
    return 0
  fi
  ended() { ! kill -0 "$app_pid" 2>/dev/null; }
  wait_for ended || fail "$1 did not end within $patience s of Alt+F4"
  status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "$1 ended with status $status after Alt+F4"
}

setup_window() {
  setup=$(xdotool search --onlyvisible --name '^Door Sketch Setup$' 2>/dev/null | head -n 1) &&
    [ -n "$setup" ]
}
# A message box of the installer's, over its wizard.
setup_question() {
  question=$(xdotool search --onlyvisible --name '^Door Sketch Setup$' 2>/dev/null | grep -vx "$setup" |
    head -n 1) && [ -n "$question" ]
}
# Presses KEY on the wizard's page, once it shows it whole, and waits for
# the page to change.
press_on_page() { # KEY WHAT-FAILED
  window_geometry "$setup"
  "$tool" save-settled "$x" "$y" "$w" "$h" "$work/page.png"
  timeout "$patience" xdotool windowfocus --sync "$setup" || true
  xdotool key "$1"
  "$tool" expect-change "$x" "$y" "$w" "$h" "$work/page.png" >/dev/null || fail "$2"
}

# A reinstall by its pages: the program started after the folder page is
# found at Install, where the installer asks for it to be closed; Retry,
# once it is, goes on, and the Finish page's "Run Door Sketch" starts it
# (through Explorer, as the user and not as the installer's administrator).
reinstall_by_pages() {
  local welcome
  run "$installer" >/dev/null 2>&1 &
  setup_pid=$!
  wait_for setup_window || fail "the installer showed no window \"Door Sketch Setup\""
  window_geometry "$setup"
  # The door in the Welcome page's picture, which the Finish page shows too.
  welcome=("$((x + 60))" "$((y + 60))" 80 120)
  "$tool" save-settled "${welcome[@]}" "$work/welcome.png"
  press_on_page Return "Next on the Welcome page showed no other page"
  press_on_page Return "Next on the folder page showed no other page"
  run "$folder/doorsketch.exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_for main_window || fail "the program started at the Components page showed no window"
  # The program's window lies over the installer's, which takes a click
  # (on Install, where Next is on every page) as a user gives it; wine
  # gives the keyboard to another program's window only then.
  xdotool windowraise "$setup"
  window_geometry "$setup"
  xdotool mousemove "$((x + w - 180))" "$((y + h - 28))" click 1
  wait_for setup_question || fail "Install, with the program running, asked nothing"
  missing=$(registration_in "$folder" "$windows_folder" doorsketch.exe Qt6Core.dll) ||
    fail "the installer asking for the program to be closed had already removed $missing"
  # Closed as its window's close box closes it, leaving the focus where it is.
  "$tool" close "$window"
  ended() { ! kill -0 "$app_pid" 2>/dev/null; }
  wait_for ended || fail "the program asked about at Install did not close"
  wait "$app_pid" || fail "the program asked about at Install ended with status $?"
  app_pid=
  timeout "$patience" xdotool windowfocus --sync "$question" || true
  xdotool key Return
  "$tool" expect-same "${welcome[@]}" "$work/welcome.png" >/dev/null ||
    fail "Retry after closing the program did not bring the installation to its Finish page"
  press_on_page Return "Finish did not close the installer"
  wait_for main_window || fail "the Finish page's \"Run Door Sketch\" started no program"
  status=0
  wait "$setup_pid" || status=$?
  [ "$status" -eq 0 ] || fail "the installer by its pages ended with status $status"
  close_program "the program started by the Finish page"
  echo "a reinstall by its pages asked at Install for the program to be closed, went on at Retry, and its Finish page started the program"
}

# The browser wine's ShellExecute hands web addresses to: one that notes
# the address down.
browser=$work/browser
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$work/opened" >"$browser"
chmod +x "$browser"
{
  cat "$repo/cmake/wine-desktop.reg"
  printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]\n"Browsers"="%s"\n' "$browser"
} >"$DOORSKETCH_WINE_REGISTRY"

# makensis makes 32-bit installers unless told otherwise.
file "$installer" | grep -q 'PE32+ executable (GUI) x86-64' ||
  fail "the installer is no 64-bit Windows program: $(file -b "$installer")"
# The installer's own version record names the program and its maker.
[ "$(version_value "$installer" ProductName)" = "Door Sketch" ] ||
  fail "the installer's version record names the product \"$(version_value "$installer" ProductName)\""
installer_version=$(version_value "$installer" ProductVersion)
[[ "$installer_version" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  fail "the installer's version record gives the version \"$installer_version\""
echo "the installer's version record: Door Sketch $installer_version by $(version_value "$installer" CompanyName)"
# A copyright names its year, and the program's terms.
copyright_pattern='^Copyright \(C\) [0-9]{4} .+\. Proprietary, all rights reserved\.$'
[[ "$(version_value "$installer" LegalCopyright)" =~ $copyright_pattern ]] ||
  fail "the installer's version record gives the copyright \"$(version_value "$installer" LegalCopyright)\""

run "$installer" /S || fail "the installer ended with status $?"
folder="$WINEPREFIX/drive_c/Program Files/Door Sketch"
for file in doorsketch.exe Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll licences/Qt/qtbase/LGPL-3.0-only.txt \
  licences/MinGW-w64/gcc-mingw-w64-base.txt; do
  [ -e "$folder/$file" ] || fail "the installer left no $file in $folder"
done
[[ "$(version_value "$folder/doorsketch.exe" LegalCopyright)" =~ $copyright_pattern ]] ||
  fail "doorsketch.exe's version record gives the copyright \"$(version_value "$folder/doorsketch.exe" LegalCopyright)\""
# The icon in every size Windows shows it at: the small icons at 100 % to
# 250 %, the large ones up to 300 %, the jumbo one.
wrestool -x -t 14 "$folder/doorsketch.exe" >"$work/doorsketch.ico"
icon_sizes=$(icotool -l "$work/doorsketch.ico" |
  sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | paste -sd ' ')
[ "$icon_sizes" = "16 20 24 32 40 48 64 96 256" ] || fail "doorsketch.exe's icon has the sizes $icon_sizes"
echo "doorsketch.exe: $(version_value "$folder/doorsketch.exe" LegalCopyright); its icon at $icon_sizes px"

# The licence texts as Windows' editors show them, with CRLF line ends, and
# where the source of the very Qt DLLs shipped is had.
for file in Qt/qtbase/LGPL-3.0-only.txt Qt/qtsvg/LGPL-3.0-only.txt Qt/SOURCES.txt \
  MinGW-w64/gcc-mingw-w64-base.txt; do
  grep -qv $'\r$' "$folder/licences/$file" && fail "licences/$file has lines without CRLF"
done
# The DLLs are built from the source of the host's Qt (scripts/build-windows-qt).
qt_base_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
for text in "Debian's qt6-base $qt_base_version source package" \
  https://deb.debian.org/debian/pool/main/q/qt6-base/ https://snapshot.debian.org/package/qt6-base/ \
  https://download.qt.io/archive/qt/6.4/6.4.2/submodules/; do
  tr -d '\r' <"$folder/licences/Qt/SOURCES.txt" | grep -qF "$text" ||
    fail "licences\\Qt\\SOURCES.txt does not say \"$text\""
done
echo "the licence texts have CRLF line ends; SOURCES.txt names Debian's qt6-base $qt_base_version"

shortcut=$(start_menu_entry)
[ -n "$shortcut" ] || fail "the installer made no Start-menu entry"
[ -z "$(desktop_shortcut)" ] || fail "the installer made a desktop shortcut without being asked"
echo "installed into C:\\Program Files\\Door Sketch, Start-menu entry ${shortcut#"$WINEPREFIX/"}"

# The uninstall entry, as Apps & features reads it.
expect_value() {
  local got
  got=$(reg_value "$uninstall_key" "$1")
  [ "$got" = "$2" ] || fail "the uninstall entry's $1 is \"$got\", expected \"$2\""
}
expect_value InstallLocation "REG_SZ $windows_folder"
expect_value NoModify "REG_DWORD 0x1"
expect_value NoRepair "REG_DWORD 0x1"
expect_value Publisher "REG_SZ $(version_value "$folder/doorsketch.exe" CompanyName)"
size=$(reg_value "$uninstall_key" EstimatedSize)
[[ "$size" =~ ^REG_DWORD\ 0x[0-9a-f]+$ ]] || fail "the uninstall entry's EstimatedSize is \"$size\""
kib=$(("${size#REG_DWORD }")) on_disk=$(du -sk "$folder" | cut -f1)
[ "$kib" -gt $((on_disk / 2)) ] && [ "$kib" -lt $((on_disk * 2)) ] ||
  fail "the uninstall entry's EstimatedSize is $kib KiB, the folder $on_disk KiB"
! has_key 'HKLM\Software\Door Sketch' || fail "the installer wrote HKLM\\Software\\Door Sketch"
echo "the uninstall entry: in $windows_folder, $kib KiB, by $(reg_value "$uninstall_key" Publisher | cut -d' ' -f2-), no Modify or Repair"

run "$folder/doorsketch.exe" >"$work/app.log" 2>&1 &
app_pid=$!

find_windows() { xdotool search --onlyvisible --name '^Door Sketch$' 2>/dev/null; }
main_window() { window=$(find_windows | head -n 1) && [ -n "$window" ]; }
wait_for main_window || fail "no window \"Door Sketch\" appeared within $patience s"

window_geometry "$window"
screen_size
# With no window manager, wine's X window of a top-level window is its
# client area.
[ "$w" -eq 1206 ] && [ "$h" -eq 713 ] || fail "client area is ${w}x$h, expected 1206x713"
echo "window $window at ($x, $y), ${w}x$h"
win_x=$x win_y=$y

xdotool mousemove 0 0
picture=("$((win_x + 576))" "$((win_y + 24))" 609 617)
"$tool" expect-empty "${picture[@]}" || fail "the picture area is not empty before the first press"
timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
xdotool key Return
"$tool" expect-door "${picture[@]}" "$work" || fail "the picture area does not show the initial door"
echo "Enter drew the initial door, pixel for pixel the core's picture"

# A letter in the door's height, then Draw it: the message window comes up
# over the window, centred on the screen.
click() { xdotool mousemove "$((win_x + $1))" "$((win_y + $2))" click 1; }
click 220 199
xdotool key ctrl+a
xdotool type x
click 248 364
message_window() {
  message=$(find_windows | grep -vx "$window" | head -n 1) && [ -n "$message" ]
}
wait_for message_window || fail "no message window came up for a bad door height"
window_geometry "$message"
centred_on_screen ||
  fail "the message window (${w}x$h at $x, $y) is not centred on the ${screen_w}x$screen_h screen"
echo "a bad door height brought up its message, ${w}x$h at ($x, $y), centred"
timeout "$patience" xdotool windowfocus --sync "$message" || true
xdotool key Return
gone() { ! xwininfo -id "$message" 2>/dev/null | grep -q 'IsViewable'; }
wait_for gone || fail "the message window did not close on Enter"

# The credit bar along the bottom opens the program's web page.
click 603 702
opened() { [ -s "$work/opened" ]; }
wait_for opened || fail "clicking the credit bar opened no web page"
grep -qx 'https://doorsketch.example.org/' "$work/opened" ||
  fail "the credit bar opened $(cat "$work/opened"), not the program's web page"
echo "the credit bar opened $(cat "$work/opened")"

# An installer started while the program runs asks for it to be closed;
# silently, it stops there with its own status and leaves the copy and its
# registration as they are.
status=0
run "$installer" /S >/dev/null 2>&1 || status=$?
[ "$status" -eq 3 ] || fail "the installer started while the program ran ended with status $status"
missing=$(registration_in "$folder" "$windows_folder" doorsketch.exe Qt6Core.dll) ||
  fail "the installer stopped by the running program left no $missing"
echo "an installer started while the program ran stopped with status 3, the copy and its registration kept"

close_program "the program"
echo "Alt+F4 ended the program with status 0"

reinstall_by_pages

# A reinstall cancelled at its Welcome page (Escape, then Yes to quitting)
# leaves the installed copy whole.
run "$installer" >/dev/null 2>&1 &
setup_pid=$!
wait_for setup_window || fail "the installer showed no window \"Door Sketch Setup\""
# A question before the Welcome page, as older installers asked whether to
# uninstall the old version first, is answered Yes, as a user would.
window_geometry "$setup"
if [ "$h" -lt 300 ]; then
  timeout "$patience" xdotool windowfocus --sync "$setup" || true
  xdotool key Return
  wizard() { setup_window && window_geometry "$setup" && [ "$h" -ge 300 ]; }
  wait_for wizard || fail "the installer showed no Welcome page after its question"
fi
timeout "$patience" xdotool windowfocus --sync "$setup" || true
xdotool key Escape
wait_for setup_question || fail "Escape on the Welcome page asked nothing"
timeout "$patience" xdotool windowfocus --sync "$question" || true
xdotool key Return
setup_ended() { ! kill -0 "$setup_pid" 2>/dev/null; }
wait_for setup_ended || fail "the installer did not end on cancelling"
wait "$setup_pid" || true
for file in doorsketch.exe Qt6Core.dll Uninstall.exe; do
  [ -e "$folder/$file" ] || fail "cancelling the reinstall removed $file"
done
[ -n "$(start_menu_entry)" ] || fail "cancelling the reinstall removed the Start-menu entry"
expect_value InstallLocation "REG_SZ $windows_folder"
echo "a reinstall cancelled at its Welcome page left the copy, its Start-menu entry and its uninstall entry"

# A reinstall that cannot write one of its files (a folder in its place)
# stops with status 2, and leaves a copy with its uninstaller, uninstall
# entry, Start-menu entry and association, to be uninstalled or installed
# again.
rm "$folder/Qt6Core.dll"
mkdir -p "$folder/Qt6Core.dll/in the way"
status=0
run "$installer" /S >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "the installer that could not write Qt6Core.dll ended with status $status"
missing=$(registration_in "$folder" "$windows_folder") ||
  fail "the installer that could not write Qt6Core.dll left no $missing"
rm -r "$folder/Qt6Core.dll"
echo "a reinstall that could not write Qt6Core.dll stopped with status 2 and left the copy registered"

# A reinstall into another folder, with the desktop shortcut, takes the copy
# along; the next reinstall proposes that folder and keeps the shortcut.
# (wine quotes an argument with a blank, and NSIS takes /D= unquoted only)
tools_folder="$WINEPREFIX/drive_c/Tools/DoorSketch"
run "$installer" /S /DESKTOP '/D=C:\Tools\DoorSketch' || fail "the installer into C:\\Tools ended with status $?"
[ -e "$tools_folder/doorsketch.exe" ] || fail "the installer left no doorsketch.exe in C:\\Tools\\DoorSketch"
[ ! -e "$folder" ] || fail "a reinstall into C:\\Tools left the copy in Program Files: $(ls "$folder")"
[ -n "$(desktop_shortcut)" ] || fail "/DESKTOP made no desktop shortcut"
run "$installer" /S || fail "the reinstall ended with status $?"
[ ! -e "$folder" ] || fail "the reinstall after C:\\Tools made a second copy in Program Files"
[ -e "$tools_folder/doorsketch.exe" ] || fail "the reinstall left no doorsketch.exe in C:\\Tools\\DoorSketch"
expect_value InstallLocation 'REG_SZ C:\Tools\DoorSketch'
[ -n "$(desktop_shortcut)" ] || fail "the reinstall dropped the desktop shortcut"
echo "a reinstall after C:\\Tools\\DoorSketch installed there again, one copy, the desktop shortcut kept"

# The uninstaller started while the program runs asks for it to be closed;
# silently it stops with its own status, and removes nothing. (Run in
# place, _?=, so that its status is its own, not its starter's.)
folder=$tools_folder windows_folder='C:\Tools\DoorSketch'
run "$folder/doorsketch.exe" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for main_window || fail "the program in C:\\Tools showed no window"
status=0
run "$folder/Uninstall.exe" /S "_?=$windows_folder" >/dev/null 2>&1 || status=$?
[ "$status" -eq 3 ] || fail "the uninstaller started while the program ran ended with status $status"
missing=$(registration_in "$folder" "$windows_folder" doorsketch.exe Qt6Core.dll licences/Qt/SOURCES.txt) ||
  fail "the uninstaller stopped by the running program removed $missing"
# And an installer into another folder asks for the installed copy too,
# before its uninstaller removes anything.
status=0
run "$installer" /S '/D=C:\Elsewhere' >/dev/null 2>&1 || status=$?
[ "$status" -eq 3 ] || fail "the installer into C:\\Elsewhere, the program running in C:\\Tools, ended with status $status"
missing=$(registration_in "$folder" "$windows_folder" doorsketch.exe Qt6Core.dll) ||
  fail "the installer into C:\\Elsewhere, stopped by the running program, left no $missing"
[ ! -e "$WINEPREFIX/drive_c/Elsewhere" ] || fail "the installer stopped by the running program made C:\\Elsewhere"
close_program "the program in C:\\Tools"
echo "an uninstaller, and an installer into another folder, started while the program ran stopped with status 3 and removed nothing"

# The uninstaller runs a copy of itself from the temporary folder and
# returns at once; the folder goes when that copy is done.
run "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
# It deletes the files first and the shortcuts and registry keys after them.
removed() { [ ! -e "$folder" ]; }
wait_for removed || fail "the uninstaller left $folder: $(ls "$folder")"
entry_removed() { [ -z "$(start_menu_entry)" ] && [ -z "$(desktop_shortcut)" ]; }
wait_for entry_removed || fail "the uninstaller left the Start-menu entry or the desktop shortcut"
key_removed() { ! has_key "$uninstall_key"; }
wait_for key_removed || fail "the uninstaller left the uninstall entry"
! has_key 'HKLM\Software\Door Sketch' || fail "the uninstaller left HKLM\\Software\\Door Sketch"
home_unchanged || fail "the test changed the user's home"
echo "PASS: installed, ran, drew, warned, opened the web page, closed with Alt+F4, reinstalled, uninstalled"
