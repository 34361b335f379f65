# Helpers the end-to-end scripts share; sourced, not run.

# Returns when every argument is at hand: a command, a Qt plugin given as
# plugin:KIND/FILE, or a file given as file:PATH. Otherwise names what is missing and exits 77
# (skipped), or 1 under CI, which must have it all.
require() {
  local missing=() plugins need
  plugins=$(qtpaths6 --plugin-dir 2>/dev/null) || plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
  for need in "$@"; do
    case "$need" in
      plugin:*) [ -e "$plugins/${need#plugin:}" ] || missing+=("the Qt plugin ${need#plugin:}") ;;
      file:*) [ -e "${need#file:}" ] || missing+=("${need#file:}") ;;
      *) command -v "$need" >/dev/null 2>&1 || missing+=("$need") ;;
    esac
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "missing ${missing[*]} (scripts/install-deps test installs them)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
}

# Waits up to $patience seconds for the program ($app_pid) to end after
# WHAT happened, and fails (through the script's own fail) unless it ends
# with status 0.
expect_clean_exit() {
  local what=$1 deadline=$((SECONDS + patience)) status=0
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within $patience s after $what"
    sleep 0.05
  done
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $what"
}

# The value of one line of xwininfo's output: field NAME OUTPUT.
field() { sed -n "s/^ *$1: *//p" <<<"$2"; }

# Where a window is and how large, as the X server has it: sets x, y, w
# and h.
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  x=$(field 'Absolute upper-left X' "$info") y=$(field 'Absolute upper-left Y' "$info")
  w=$(field 'Width' "$info") h=$(field 'Height' "$info")
}

# The screen's size: sets screen_w and screen_h.
screen_size() {
  local info
  info=$(xwininfo -root)
  screen_w=$(field 'Width' "$info") screen_h=$(field 'Height' "$info")
}

# Whether the box at x, y of w x h is in the middle of the screen
# (screen_size): within a pixel, since an odd margin cannot split evenly.
centred_on_screen() {
  local dx=$((2 * x - (screen_w - w))) dy=$((2 * y - (screen_h - h)))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
