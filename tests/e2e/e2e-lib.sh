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
