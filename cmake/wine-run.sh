#!/bin/sh
# Runs a Windows program under wine for the build and for CTest:
#   wine-run.sh WINE WINESERVER PROGRAM [ARGUMENT...]
# WINEPREFIX and wine's other settings come from the environment. A new
# prefix gets the registry files DOORSKETCH_WINE_REGISTRY (separated by
# ":"), when that is set; DOORSKETCH_WINE_DLL_PATH, folders separated by
# ":", is where programs look for DLLs (WINEPATH, in Windows' form); QT_*
# variables reach the program. A run that fails says so, with its status
# and the end of wine's log.
#
# Wine's server and the service processes it starts for a prefix
# (services.exe, explorer.exe, ...) outlive the program that started them
# and keep its standard error open; CTest and Ninja would wait for that
# pipe to close. So the server is started here, with the services, all
# writing to a log beside the prefix, and programs join it.
#
# The server is persistent and stopped from here, not by its own grace
# time (wineserver -pN): once that time is up it stops taking programs but
# keeps the prefix's lock while it shuts down, so a probe says it runs
# while a program cannot join it, and one starting then waits for it to
# end and starts a server of its own, whose output holds the caller's
# pipe. Here every run holds a shared lock on $WINEPREFIX.users while its
# program runs; joining, starting the server and stopping it happen under
# the exclusive lock $WINEPREFIX.lock, and the server is stopped only when
# no run holds the shared one and none has joined since the last one
# ended, a few seconds before, so that runs in a row share one server.
# Wine's desktop process shows every program's windows on the X server it
# was started on, so a run on another X server (DISPLAY) than the running
# server's waits for its programs to end and starts anew.
set -u
wine=$1
wineserver=$2
shift 2

# A run at a resolution of its own, DOORSKETCH_WINE_DPI dots per inch,
# other than the given prefix's (DOORSKETCH_WINE_PREFIX_DPI): a prefix of
# its own beside that one, whose desktop has this resolution (LogPixels,
# read after the other registry files).
if [ -n "${DOORSKETCH_WINE_DPI:-}" ] && [ "$DOORSKETCH_WINE_DPI" != "${DOORSKETCH_WINE_PREFIX_DPI:-}" ]; then
  WINEPREFIX="$WINEPREFIX-${DOORSKETCH_WINE_DPI}dpi"
  dpi_registry="$WINEPREFIX.dpi.reg"
  if [ ! -f "$dpi_registry" ]; then
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' \
      "$DOORSKETCH_WINE_DPI" >"$dpi_registry.$$" && mv "$dpi_registry.$$" "$dpi_registry"
  fi
  DOORSKETCH_WINE_REGISTRY="${DOORSKETCH_WINE_REGISTRY:+$DOORSKETCH_WINE_REGISTRY:}$dpi_registry"
  export WINEPREFIX DOORSKETCH_WINE_REGISTRY
fi

log="$WINEPREFIX.log"
linger=${DOORSKETCH_WINE_LINGER:-5}
mkdir -p "$WINEPREFIX"
if [ -n "${DOORSKETCH_WINE_DLL_PATH:-}" ]; then
  WINEPATH=$(printf '%s\n' "$DOORSKETCH_WINE_DLL_PATH" | tr ':' '\n' | sed 's/^/Z:/' | paste -sd ';')
  export WINEPATH
fi

# Wine leaves the Unix QT_* variables out of a program's environment (a
# Linux Qt's settings are not a Windows Qt's) and passes WINEQT_* on as
# QT_*. The caller's QT_* are meant for the program run here: Qt's
# logging to the standard streams, its scale factor.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\${$name}\""
done

say() { echo "wine-run.sh: $*" >&2; }
# Wine places a few things at fixed addresses, the shared user data at
# 0x7ffe0000 among them. Debian's wine64 has no preloader to reserve them
# before Linux lays out the process, and with address randomisation a
# mapping lands there now and then (about one start in a thousand, more
# under load): wine then ends at once with status 1, "failed to map the
# shared user data", which WINEDEBUG=-all hides. Without randomisation
# the layout is the same every time and leaves those addresses free.
run_wine() { setarch "$(uname -m)" -R "$wine" "$@"; }
# Whatever else is silenced, the errors that say why a program could not
# start: a DLL not found, an address taken.
WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}err+module,err+virtual"
export WINEDEBUG
# The log's end, for a run that failed: the server's and services' view.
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
# Every wine process is started with the lock descriptors closed (8 is
# $WINEPREFIX.lock, 9 is $WINEPREFIX.users), so that no service holds them.
stop_server() {
  "$wineserver" -k 8>&- 9>&-
  "$wineserver" -w 8>&- 9>&-
}
# Starts the server when none runs; exits 2, doing nothing, when one does.
try_server() {
  "$wineserver" -p </dev/null >>"$log" 2>&1 8>&- 9>&-
}
# The services, and the prefix itself on first use. A new prefix gets its
# registry files, and then a fresh start, so that all of it reads them.
start_services() {
  if [ ! -f "$WINEPREFIX/system.reg" ] && [ -n "${DOORSKETCH_WINE_REGISTRY:-}" ]; then
    run_wine cmd /c exit </dev/null >>"$log" 2>&1 8>&- 9>&- ||
      fail "could not make the prefix $WINEPREFIX"
    for file in $(printf '%s\n' "$DOORSKETCH_WINE_REGISTRY" | tr ':' ' '); do
      run_wine regedit /S "Z:$file" </dev/null >>"$log" 2>&1 8>&- 9>&- ||
        fail "could not import $file into $WINEPREFIX"
    done
    stop_server
    try_server || fail "wineserver did not start again"
  fi
  run_wine cmd /c exit </dev/null >>"$log" 2>&1 8>&- 9>&- ||
    fail "could not start wine in $WINEPREFIX"
  # The desktop process shows every program's windows on its X server.
  printf '%s\n' "${DISPLAY:-}" >"$WINEPREFIX.display"
}

# Joins the prefix's server, first starting it (with its services) when
# none runs, or anew when it shows its windows on another X server. Leaves
# the run's shared lock (9) held and the run counted.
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
  setarch "$(uname -m)" -R "$wine" "$@" 8>&- 9>&- &
  program=$!
  trap 'kill "$program" 2>/dev/null' HUP INT TERM
  status=0
  wait "$program" || status=$?
  # A signal to this script interrupts the first wait; wait for the end.
  while kill -0 "$program" 2>/dev/null; do wait "$program" || status=$?; done
  exec 9>&-
}

# Stops the server $linger seconds from now, unless a run has joined since
# this one or still runs. The stopper is detached from the caller's output,
# so nobody waits for it, and in a session of its own, so that the signal
# that ends a test (and its process group) leaves it to stop the server
# still.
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

join_server
run_program "$@"
schedule_stop
if [ "$status" -ne 0 ]; then
  say "$1 ended with status $status after $(($(date +%s) - begin)) s"
  show_log
fi
exit "$status"
