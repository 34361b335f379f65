#!/usr/bin/env bash
# The Windows installer end to end, under wine, as a user meets it: check
# that it is a 64-bit installer, install silently (/S) into a fresh prefix
# of a Windows desktop at 120 dpi, find the program and its Start-menu
# entry, start the installed program and check its client area, that
# Enter draws exactly the core's picture of the initial door, that a bad
# input gives its message centred on the screen, that the credit bar
# hands the web address to the browser and that Alt+F4 ends it with
# status 0; then uninstall silently and expect the program's folder gone.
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

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-installer.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
export DOORSKETCH_WINE_REGISTRY=$work/desktop.reg
app_pid=
finish() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/app.log" ] && { echo "--- the program's output:"; cat "$work/app.log"; }
  exit 1
}
run() { sh "$repo/cmake/wine-run.sh" "$wine" "$wineserver" "$@"; }
patience=60
# Waits for a command to succeed, up to $patience seconds.
wait_for() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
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
run "$installer" /S || fail "the installer ended with status $?"
folder="$WINEPREFIX/drive_c/Program Files/Door Sketch"
for file in doorsketch.exe Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll licences/Qt/qtbase/LGPL-3.0-only.txt \
  licences/MinGW-w64/gcc-mingw-w64-base.txt; do
  [ -e "$folder/$file" ] || fail "the installer left no $file in $folder"
done
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Door Sketch.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "the installer made no Start-menu entry"
echo "installed into C:\\Program Files\\Door Sketch, Start-menu entry ${shortcut#"$WINEPREFIX/"}"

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

timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
xdotool key alt+F4
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for ended || fail "the program did not end within $patience s of Alt+F4"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status after Alt+F4"
echo "Alt+F4 ended the program with status 0"

# The uninstaller runs a copy of itself from the temporary folder and
# returns at once; the folder goes when that copy is done.
run "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
# It deletes the files first and the Start-menu entry after them.
removed() { [ ! -e "$folder/doorsketch.exe" ]; }
wait_for removed || fail "the uninstaller left $folder/doorsketch.exe"
entry_removed() {
  [ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Door Sketch.lnk')" ]
}
wait_for entry_removed || fail "the uninstaller left the Start-menu entry"
echo "PASS: installed, ran, drew, warned, opened the web page, closed with Alt+F4, uninstalled"
