#!/usr/bin/env bash
# The console companion, doorsketch.com, as a person at cmd's prompt uses
# it: "doorsketch" typed in the program's folder (cmd tries .COM before
# .EXE), each command line typed once the prompt is back. Wine makes a
# pseudo-terminal (script(1)'s) the console, so what the console shows is
# read back from it. Expected: an export's messages in order before the
# next prompt and its status in %ERRORLEVEL%; the curly quotes as quotes
# and the system's reason with one full stop; /? the help; output sent to
# a file in UTF-8; and "doorsketch" alone, or with a job file, the window
# with the prompt back at once.
#   console.sh WINDOWS_ZIP
# The program is the one the ZIP ships. Starts its own Xvfb through
# scripts/xvfb-session (the window needs an X server).
set -euo pipefail

usage="usage: $0 WINDOWS_ZIP"
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
windows_zip=$(realpath "${1:?$usage}")

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  DOORSKETCH_IN_XVFB=1 exec "$repo/scripts/xvfb-session" "$0" "$@"
fi
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$name"; done

# shellcheck source=wine-prefix.sh
. "$here/wine-prefix.sh" console
# On standard error, so that it shows from inside $(...) too.
fail() { echo "FAIL: $*" >&2; exit 1; }

# The prefix's server, kept until the test ends, and its services, all
# writing to a log: a service holding the console would keep it open.
# Without address randomisation, as cmake/wine-run.sh starts wine.
no_randomisation() { setarch "$(uname -m)" -R "$@"; }
start_wine() {
  mkdir -p "$WINEPREFIX"
  "$wineserver" -p </dev/null >>"$work/wine.log" 2>&1 ||
    fail "wineserver did not start: $(tail -n 5 "$work/wine.log")"
  no_randomisation "$wine" cmd /c exit </dev/null >>"$work/wine.log" 2>&1 ||
    fail "wine did not start: $(tail -n 5 "$work/wine.log")"
}

# cmd in a console: script(1) runs it on a pseudo-terminal, wide enough
# that no line wraps, what is typed goes in through a FIFO (descriptor 3),
# and what the console shows is kept in $transcript.
transcript=$work/console.txt
open_console() {
  mkfifo "$work/typed"
  (cd "$folder" &&
    no_randomisation script -qfec "stty cols 250 rows 50 && exec '$wine' cmd" "$transcript" \
      <"$work/typed" >/dev/null) &
  console_pid=$!
  exec 3>"$work/typed"
}
close_console() {
  [ -n "${console_pid:-}" ] || return 0
  printf 'exit\r' >&3 2>/dev/null || true
  exec 3>&-
  wait "$console_pid" 2>/dev/null || true
  console_pid=
}
finish() {
  close_console
  remove_wine_prefix
}
trap finish EXIT

# The console as plain lines. Wine draws it on the terminal: each blank
# as a clearing and a step right, the cursor hidden and shown around
# each character, the title as an escape, lines ended in CR CR LF.
shown() {
  [ -f "$transcript" ] || return 0
  perl -pe 's/\e\][^\a]*\a//g; s/\e\[\?25[lh]//g; s/\e\[(\d*)C/" " x ($1 || 1)/ge;
            s/\e\[K//g; s/\r+\n/\n/g; s/^.*\r//' "$transcript"
}
# The prompt: the folder, in Windows' form, and ">".
prompt=
# (Given to awk through its environment, which keeps the backslashes.)
prompts() { shown | PROMPT=$prompt awk 'index($0, ENVIRON["PROMPT"]) == 1' | wc -l; }
prompt_after() { [ "$(prompts)" -gt "$1" ]; }
first_prompt() {
  prompt=$(shown | grep -o '^[A-Z]:\\.*>' | head -n 1)
  [ -n "$prompt" ]
}

# Types a command line at the prompt, waits for the next prompt and
# prints what the console showed in between, blank lines left out.
typed() {
  local before
  before=$(prompts)
  printf '%s\r' "$1" >&3
  wait_for prompt_after "$before" || fail "no prompt came back after \"$1\" within $patience s"
  shown | PROMPT=$prompt awk -v n="$before" 'index($0, ENVIRON["PROMPT"]) == 1 { k++; next } k == n && NF'
}
# The command line's exit status, as %ERRORLEVEL% shows it.
status_is() {
  local status
  status=$(typed 'echo status %ERRORLEVEL%')
  [ "$status" = "status $2" ] || fail "\"$1\" ended with $status, not $2"
}
shows_nothing_then() {
  local answer
  answer=$(typed "$1")
  [ -z "$answer" ] || fail "\"$1\" showed [$answer]"
  status_is "$1" "$2"
}

checks_in_order() {
  local line='doorsketch --export door.pdf --width x --height 2100mm --mullion-width -3 --mullion-height 0'
  local answer expected='Invalid Mullion Width
Invalid Door Width
Invalid Door Door Height
Invalid Mullion Height Above Base'
  answer=$(typed "$line")
  [ "$answer" = "$expected" ] || fail "\"$line\" showed [$answer]"
  status_is "$line" 1
  [ ! -e "$folder/door.pdf" ] || fail "\"$line\" wrote door.pdf"
  echo "an export's four messages before the next prompt, in the window's order; status 1"
}

written_export() {
  shows_nothing_then 'doorsketch --export door.pdf --reference D1' 0
  [ -s "$folder/door.pdf" ] || fail "the export wrote no door.pdf"
  echo "an export that writes: nothing shown, status 0, door.pdf written"
}

quotes_and_reason() {
  local line='doorsketch --export job.pdf missing.doorjob' answer
  answer=$(typed "$line")
  [[ "$answer" =~ ^Could\ not\ open\ “missing\.doorjob”:\ .*[^.]\.$ ]] ||
    fail "\"$line\" showed [$answer]: not the quotes and one full stop"
  status_is "$line" 1
  echo "curly quotes shown as such, the system's reason with one full stop: $answer"
}

help_for_slash_question() {
  local answer
  answer=$(typed 'doorsketch /?')
  [ "$(head -n 1 <<<"$answer")" = "Usage: doorsketch [options] [FILE.doorjob]" ] ||
    fail "/? showed [$(head -n 3 <<<"$answer")]"
  grep -qx 'Exit status:' <<<"$answer" || fail "/? showed the help without its exit statuses"
  status_is '/?' 0
  echo "/? shows the help ($(wc -l <<<"$answer") lines), status 0"
}

# Sent to a file, the text is UTF-8, as on every system.
redirected_as_utf8() {
  shows_nothing_then 'doorsketch --export job.pdf missing.doorjob 2>errors.txt' 1
  grep -q '^Could not open “missing\.doorjob”: ' "$folder/errors.txt" ||
    fail "errors.txt holds [$(od -c "$folder/errors.txt" | head -n 3)]"
  echo "standard error sent to a file: the same message in UTF-8"
}

window_with_the_prompt_back() {
  shows_nothing_then 'doorsketch' 0
  main_window() { xdotool search --onlyvisible --name '^Door Sketch$' >/dev/null 2>&1; }
  wait_for main_window || fail "\"doorsketch\" returned, but no window came within $patience s"
  printf '%s\n' '{"format": "doorsketch-job", "version": 1, "doors": [' \
    '{"reference": "D1", "quantity": 2, "height": 2100, "width": 1018, "sections": 2,' \
    '"mullionHeightAboveBase": 500, "mullionWidth": 35}]}' >"$folder/order.doorjob"
  shows_nothing_then 'doorsketch order.doorjob' 0
  job_window() { xdotool search --onlyvisible --name 'order\.doorjob' >/dev/null 2>&1; }
  wait_for job_window || fail "\"doorsketch order.doorjob\" returned, but no Job window came"
  echo "\"doorsketch\" and \"doorsketch order.doorjob\": the prompt back at once (status 0), then the window"
}

(cd "$work" && cmake -E tar xf "$windows_zip")
folder=$(dirname "$(find "$work" -name doorsketch.com | head -n 1)")
[ -f "$folder/doorsketch.com" ] || fail "the ZIP has no doorsketch.com"
[ -f "$folder/doorsketch.exe" ] || fail "the ZIP has no doorsketch.exe beside doorsketch.com"
start_wine
open_console
wait_for first_prompt || fail "cmd showed no prompt within $patience s: $(shown | head -n 5)"
checks_in_order
written_export
quotes_and_reason
help_for_slash_question
redirected_as_utf8
window_with_the_prompt_back
echo "PASS: doorsketch typed in a console prints there, in order, before the prompt, with its status"
