# The end-to-end scripts' common steps, sourced once a script runs on its X
# server: start the program, fail with its output, wait for its window, and
# close the window expecting the program to end cleanly.
#   start_program APP [FOLDER]      in FOLDER if given; its output goes to $log
#   fail MESSAGE...                 exits 1
#   wait_for_window                 sets $window
#   find_window PATTERN             prints the first visible window so named
#   close_and_expect_end TOOL       closes $window with the screen tool
# It needs e2e-lib.sh's expect_clean_exit, and sources it.

# shellcheck source=e2e-lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e-lib.sh"

# Patience for a sanitizer build on a loaded machine; only a failing run
# waits this long.
patience=30

log=$(mktemp "${TMPDIR:-/tmp}/doorsketch-e2e.XXXXXX")
app_pid=
stop_app() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap stop_app EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*"
  if [ -s "$log" ]; then
    echo "--- the program's output:"
    cat "$log"
  fi
  exit 1
}

start_program() {
  if [ -n "${2:-}" ]; then
    (cd "$2" && exec "$1") >"$log" 2>&1 &
  else
    "$1" >"$log" 2>&1 &
  fi
  app_pid=$!
}

# Every visible window titled Door Sketch, one id a line.
titled_windows() { xdotool search --onlyvisible --name '^Door Sketch$' 2>/dev/null || true; }

# No window manager runs here, so the window is a plain child of the root
# window, unframed, where the program itself puts it.
wait_for_window() {
  window=
  local deadline=$((SECONDS + patience))
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(titled_windows | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.05
  done
  [ -n "$window" ] || fail "no window \"Door Sketch\" appeared within $patience s"
}

# The first visible window whose name matches, within patience; fails
# (returns 1) when there is none or the program has ended.
find_window() {
  local found deadline=$((SECONDS + patience))
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

close_and_expect_end() {
  "$1" close "$window"
  expect_clean_exit "its window was closed"
}
