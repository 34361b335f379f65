#!/usr/bin/env bash
# End to end, a job file opened as a desktop opens it: the program started
# with a .doorjob file on an X server shows its window and the Job window
# with that job, and ends cleanly once both are closed. With
# --desktop-entry, the program is started by the entry's Exec line, its %f
# given the file, as a file manager does on a double click.
#   job-file.sh DOORSKETCH SCREEN_TOOL [--desktop-entry FILE]
# Starts its own Xvfb through scripts/xvfb-session. Exits 77 (skipped) when
# the X tools are missing, except under CI, where that is a failure.
set -euo pipefail

usage="usage: $0 DOORSKETCH SCREEN_TOOL [--desktop-entry FILE]"
here=$(cd "$(dirname "$0")" && pwd)
app=${1:?$usage}
tool=${2:?$usage}
entry=
[ "${3:-}" = --desktop-entry ] && entry=${4:?$usage}

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  . "$here/e2e-lib.sh"
  require Xvfb xrdb xdotool
  DOORSKETCH_IN_XVFB=1 exec "$here/../../scripts/xvfb-session" --dpi 120 -- "$0" "$@"
fi

. "$here/program-session.sh"

folder=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-job.XXXXXX")
trap 'stop_app; rm -rf "$folder"' EXIT
job="$folder/order.doorjob"
cat >"$job" <<'JOB'
{"format": "doorsketch-job", "version": 1, "doors": [
  {"reference": "D1", "quantity": 2, "height": 2100, "width": 1018, "sections": 2,
   "mullionHeightAboveBase": 500, "mullionWidth": 35}]}
JOB

# The command line the program is started with: its own path and the file,
# or the desktop entry's Exec line with the program's path for its name.
command=("$app" "$job")
if [ -n "$entry" ]; then
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  read -ra words <<<"$exec_line"
  command=()
  for word in "${words[@]}"; do
    case "$word" in
      doorsketch) command+=("$app") ;;
      %f) command+=("$job") ;;
      *) command+=("$word") ;;
    esac
  done
  [[ " ${command[*]} " == *" $job "* ]] || fail "the desktop entry's Exec line ($exec_line) passes no file"
  echo "started as the desktop entry says: $exec_line"
fi
"${command[@]}" >"$log" 2>&1 &
app_pid=$!

wait_for_window
job_window=$(find_window 'order\.doorjob') || fail "no window named after order.doorjob appeared"
echo "main window $window, Job window $job_window"

"$tool" close "$job_window"
"$tool" close "$window"
expect_clean_exit "both windows were closed"
echo "PASS: started with a job file, the Job window showed it"
