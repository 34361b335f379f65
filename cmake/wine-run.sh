#!/bin/sh
# Runs a Windows program under wine for the build and for CTest:
#   wine-run.sh WINE WINESERVER PROGRAM [ARGUMENT...]
# WINEPREFIX and wine's other settings come from the environment. A new
# prefix gets the registry files DOORSKETCH_WINE_REGISTRY (separated by
# ":"), when that is set; DOORSKETCH_WINE_DLL_PATH, folders separated by
# ":", is where programs look for DLLs; QT_* variables reach the program;
# DOORSKETCH_WINE_DPI asks for a desktop of that resolution. A run that
# fails says so, with its status and the end of wine's log. Nothing is
# written outside the prefix: no menu entries or icons for the Linux
# desktop, and the prefix's Desktop and Documents are folders of its own.
#
# Wine's server and its services outlive the program and keep its standard
# error open, which CTest and Ninja would wait for; so the server is started
# here, writing to a log beside the prefix, runs join it, and it is stopped
# from here once runs stop coming (join_server, schedule_stop).
set -u
wine=$1
wineserver=$2
shift 2
say() { echo "wine-run.sh: $*" >&2; }

# A run at a resolution other than the given prefix's
# (DOORSKETCH_WINE_PREFIX_DPI) has a prefix of its own beside that one,
# whose desktop has DOORSKETCH_WINE_DPI (LogPixels, read after the other
# registry files).
use_dpi_prefix() {
  WINEPREFIX="$WINEPREFIX-${DOORSKETCH_WINE_DPI}dpi"
  dpi_registry="$WINEPREFIX.dpi.reg"
  if [ ! -f "$dpi_registry" ]; then
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' \
      "$DOORSKETCH_WINE_DPI" >"$dpi_registry.$$" && mv "$dpi_registry.$$" "$dpi_registry"
  fi
  DOORSKETCH_WINE_REGISTRY="${DOORSKETCH_WINE_REGISTRY:+$DOORSKETCH_WINE_REGISTRY:}$dpi_registry"
  export WINEPREFIX DOORSKETCH_WINE_REGISTRY
}

# What wine and the program see of the environment.
set_environment() {
  if [ -n "${DOORSKETCH_WINE_DLL_PATH:-}" ]; then
    WINEPATH=$(printf '%s\n' "$DOORSKETCH_WINE_DLL_PATH" | tr ':' '\n' | sed 's/^/Z:/' | paste -sd ';')
    export WINEPATH
  fi
  # Wine leaves the Unix QT_* variables out of a program's environment (a
  # Linux Qt's settings are not a Windows Qt's) and passes WINEQT_* on as
  # QT_*. The caller's QT_* are meant for the program run here.
  for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\${$name}\""
  done
  # Whatever else is silenced, the errors that say why a program could not
  # start: a DLL not found, an address taken.
  WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}err+module,err+virtual"
  # winemenubuilder turns the shortcuts an installer makes into menu
  # entries, desktop files and icons in the user's home.
  WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
  export WINEDEBUG WINEDLLOVERRIDES
}

# Wine places a few things at fixed addresses, the shared user data at
# 0x7ffe0000 among them. Debian's wine64 has no preloader to reserve them,
# and with address randomisation a mapping lands there now and then (about
# one start in a thousand): wine then ends at once with status 1, which
# WINEDEBUG=-all hides. Without randomisation the addresses stay free.
# Every wine process is started with the lock descriptors closed (8 is
# $WINEPREFIX.lock, 9 is $WINEPREFIX.users), so that no service holds them.
run_wine() { setarch "$(uname -m)" -R "$wine" "$@" 8>&- 9>&-; }
# Wine, quietly, for setting the prefix up.
set_up() { run_wine "$@" </dev/null >>"$log" 2>&1; }
show_log() {
  [ -s "$log" ] || return 0
  echo "--- last lines of $log:" >&2
  tail -n 20 "$log" >&2
}
fail() {
  say "$*"
  show_log
  exit 1
}
stop_server() {
  "$wineserver" -k 8>&- 9>&-
  "$wineserver" -w 8>&- 9>&-
}
# Starts the server when none runs; exits 2, doing nothing, when one does.
try_server() { "$wineserver" -p </dev/null >>"$log" 2>&1 8>&- 9>&-; }

# A new prefix links its user's Desktop, Documents, ... to the caller's
# home; these become folders of the prefix, so that what a test installs
# there stays in the prefix.
keep_home_out() {
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then
      rm -f "$folder" && mkdir -p "$folder"
    fi
  done
}

# The services, and the prefix itself on first use. A new prefix gets its
# registry files, and then a fresh start, so that all of it reads them.
start_services() {
  if [ ! -f "$WINEPREFIX/system.reg" ] && [ -n "${DOORSKETCH_WINE_REGISTRY:-}" ]; then
    set_up cmd /c exit || fail "could not make the prefix $WINEPREFIX"
    for file in $(printf '%s\n' "$DOORSKETCH_WINE_REGISTRY" | tr ':' ' '); do
      set_up regedit /S "Z:$file" || fail "could not import $file into $WINEPREFIX"
    done
    stop_server
    try_server || fail "wineserver did not start again"
  fi
  set_up cmd /c exit || fail "could not start wine in $WINEPREFIX"
  keep_home_out
  # The desktop process shows every program's windows on its X server.
  printf '%s\n' "${DISPLAY:-}" >"$WINEPREFIX.display"
}

# Joins the prefix's server, first starting it (with its services) when
# none runs, or anew when it shows its windows on another X server. Every
# run holds the shared lock $WINEPREFIX.users while its program runs, and
# joins, starts and stops the server under the exclusive $WINEPREFIX.lock.
# (A server left to stop by its own grace time, wineserver -pN, keeps the
# prefix's lock while it shuts down and takes no programs then: one
# starting meanwhile would start a server of its own, holding the caller's
# pipe.) Leaves the shared lock (9) held and the run counted.
join_server() {
  exec 9>"$WINEPREFIX.users"
  flock -s 9
  exec 8>"$WINEPREFIX.lock"
  flock 8
  try_server
  started=$?
  if [ "$started" -eq 2 ] && [ "$(cat "$WINEPREFIX.display" 2>/dev/null)" != "${DISPLAY:-}" ]; then
    # The running desktop is on another X server, or on none (started by
    # the build): let its programs end, then start anew on ours.
    flock -u 9
    flock -x 9
    stop_server
    try_server
    started=$?
    flock -s 9
  fi
  case "$started" in
    0) start_services ;;
    2) ;;
    *) fail "wineserver ended with status $started" ;;
  esac
  # Counts the runs that joined, so that a stopper knows whether one came
  # after the run that left it.
  echo $(($(cat "$WINEPREFIX.runs" 2>/dev/null || echo 0) + 1)) >"$WINEPREFIX.runs"
  exec 8>&-
}

# Runs the program to its end, its exit status in $status, then gives up
# the run's shared lock. A signal to this script ends the program.
run_program() {
  begin=$(date +%s)
  run_wine "$@" &
  program=$!
  trap 'kill "$program" 2>/dev/null' HUP INT TERM
  status=0
  wait "$program" || status=$?
  # A signal to this script interrupts the first wait; wait for the end.
  while kill -0 "$program" 2>/dev/null; do wait "$program" || status=$?; done
  exec 9>&-
}

# Stops the server $linger seconds from now, unless a run has joined since
# this one or still runs, so that runs in a row share one server. The
# stopper is detached from the caller's output, so nobody waits for it, and
# in a session of its own, so that the signal that ends a test (and its
# process group) leaves it to stop the server still.
schedule_stop() {
  joined=$(cat "$WINEPREFIX.runs")
  setsid sh -c '
    sleep "$1"
    exec 8>"$WINEPREFIX.lock"
    flock 8
    exec 9>"$WINEPREFIX.users"
    if [ "$(cat "$WINEPREFIX.runs")" = "$3" ] && flock -n -x 9; then
      "$2" -k 8>&- 9>&-
      "$2" -w 8>&- 9>&-
    fi
  ' sh "$linger" "$wineserver" "$joined" </dev/null >>"$log" 2>&1 &
}

if [ -n "${DOORSKETCH_WINE_DPI:-}" ] && [ "$DOORSKETCH_WINE_DPI" != "${DOORSKETCH_WINE_PREFIX_DPI:-}" ]; then
  use_dpi_prefix
fi
log="$WINEPREFIX.log"
linger=${DOORSKETCH_WINE_LINGER:-5}
mkdir -p "$WINEPREFIX"
set_environment
join_server
run_program "$@"
schedule_stop
if [ "$status" -ne 0 ]; then
  say "$1 ended with status $status after $(($(date +%s) - begin)) s"
  show_log
fi
exit "$status"
