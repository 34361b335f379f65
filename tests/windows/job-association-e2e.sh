#!/usr/bin/env bash
# The installer's file association end to end, under wine: install
# silently into a fresh prefix, find .doorjob associated with the program,
# open a job file as Explorer does on a double click (wine's `start`, which
# goes through ShellExecute and the association) and expect the program's
# Job window with that job; then uninstall silently and expect the
# association gone, and the user's home as it was.
#   job-association-e2e.sh INSTALLER
# Starts its own Xvfb through scripts/xvfb-session.
set -euo pipefail

usage="usage: $0 INSTALLER"
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
installer=$(realpath "${1:?$usage}")

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  DOORSKETCH_IN_XVFB=1 exec "$repo/scripts/xvfb-session" --screen 1600x1000x24 "$0" "$@"
fi
# As a Windows user starts it: none of the Linux session's Qt settings.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$name"; done

# shellcheck source=wine-prefix.sh
. "$here/wine-prefix.sh" association
export DOORSKETCH_WINE_REGISTRY=$repo/cmake/wine-desktop.reg
finish() { remove_wine_prefix; }
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }
# A registry value as `reg query` prints it, or nothing.
value() { run reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'; }

run "$installer" /S || fail "the installer ended with status $?"
folder="$WINEPREFIX/drive_c/Program Files/Door Sketch"
installed() { [ -e "$folder/doorsketch.exe" ]; }
wait_for installed || fail "the installer left no doorsketch.exe"

[ "$(value 'HKLM\Software\Classes\.doorjob')" = DoorSketch.Job ] ||
  fail ".doorjob is not associated with DoorSketch.Job"
command=$(value 'HKLM\Software\Classes\DoorSketch.Job\shell\open\command')
[ "$command" = '"C:\Program Files\Door Sketch\doorsketch.exe" "%1"' ] ||
  fail "the job's open command is [$command]"
echo "associated: .doorjob -> DoorSketch.Job, opened by $command"

job="$work/order.doorjob"
printf '%s\n' '{"format": "doorsketch-job", "version": 1, "doors": [' \
  '{"reference": "D1", "quantity": 2, "height": 2100, "width": 1018, "sections": 2,' \
  '"mullionHeightAboveBase": 500, "mullionWidth": 35}]}' >"$job"
run start /unix "$job" || fail "wine could not start the job file"
job_window() { xdotool search --onlyvisible --name 'order\.doorjob' >/dev/null 2>&1; }
wait_for job_window || fail "no window named after order.doorjob appeared within $patience s"
echo "the job file opened in the program's Job window"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true

run "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
removed() { [ ! -e "$folder/doorsketch.exe" ]; }
wait_for removed || fail "the uninstaller left doorsketch.exe"
unassociated() {
  [ -z "$(value 'HKLM\Software\Classes\.doorjob')" ] &&
    [ -z "$(value 'HKLM\Software\Classes\DoorSketch.Job\shell\open\command')" ]
}
wait_for unassociated || fail "the uninstaller left the .doorjob association"
home_unchanged || fail "the test changed the user's home"
echo "PASS: installed with the .doorjob association, opened a job through it, uninstalled it"
