#!/usr/bin/env bash
# The Windows installer end to end, under wine, as a user meets it: check
# that it is a 64-bit installer, install silently (/S) into a fresh prefix
# of a Windows desktop at 120 dpi, find the program and its Start-menu
# entry, start the installed program and check its client area, that
# Enter draws exactly the core's picture of the initial door, that a bad
# input gives its message centred on the screen, that the credit bar
# hands the web address to the browser and that Alt+F4 ends it with
# status 0. Around that, what a reinstall meets: the installer's version
# record, the uninstall entry (its folder, size, publisher, no Modify or
# Repair), an installer started while the program runs stopping short,
# a reinstall cancelled at its Welcome page leaving the copy as it was,
# and one into another folder leaving a single copy, which the next
# reinstall finds. Then uninstall silently and expect nothing left: the
# folder, the shortcuts, the registry keys.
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

run "$installer" /S || fail "the installer ended with status $?"
folder="$WINEPREFIX/drive_c/Program Files/Door Sketch"
for file in doorsketch.exe Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll licences/Qt/qtbase/LGPL-3.0-only.txt \
  licences/MinGW-w64/gcc-mingw-w64-base.txt; do
  [ -e "$folder/$file" ] || fail "the installer left no $file in $folder"
done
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
# silently, it stops there with an error and leaves the copy as it is.
status=0
run "$installer" /S >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the installer went on while the program ran from its folder"
[ -e "$folder/Qt6Core.dll" ] && [ -n "$(reg_value "$uninstall_key" InstallLocation)" ] ||
  fail "the installer stopped by the running program left the copy incomplete"
echo "an installer started while the program ran stopped with status $status, the copy kept"

timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
xdotool key alt+F4
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for ended || fail "the program did not end within $patience s of Alt+F4"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status after Alt+F4"
echo "Alt+F4 ended the program with status 0"

# A reinstall cancelled at its Welcome page (Escape, then Yes to quitting)
# leaves the installed copy whole.
run "$installer" >/dev/null 2>&1 &
setup_pid=$!
setup_window() {
  setup=$(xdotool search --onlyvisible --name '^Door Sketch Setup$' 2>/dev/null | head -n 1) &&
    [ -n "$setup" ]
}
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
quit_question() {
  question=$(xdotool search --onlyvisible --name '^Door Sketch Setup$' 2>/dev/null | grep -vx "$setup" |
    head -n 1) && [ -n "$question" ]
}
wait_for quit_question || fail "Escape on the Welcome page asked nothing"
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

# The uninstaller runs a copy of itself from the temporary folder and
# returns at once; the folder goes when that copy is done.
folder=$tools_folder
run "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
# It deletes the files first and the shortcuts and registry keys after them.
removed() { [ ! -e "$folder" ]; }
wait_for removed || fail "the uninstaller left $folder: $(ls "$folder")"
entry_removed() { [ -z "$(start_menu_entry)" ] && [ -z "$(desktop_shortcut)" ]; }
wait_for entry_removed || fail "the uninstaller left the Start-menu entry or the desktop shortcut"
key_removed() { ! has_key "$uninstall_key"; }
wait_for key_removed || fail "the uninstaller left the uninstall entry"
! has_key 'HKLM\Software\Door Sketch' || fail "the uninstaller left HKLM\\Software\\Door Sketch"
echo "PASS: installed, ran, drew, warned, opened the web page, closed with Alt+F4, reinstalled, uninstalled"
