#!/bin/sh
# Runs a test program of the Windows build under Wine: the build's emulator, so
# every listing and every test of ctest goes through here.
#   wine-run.sh <program.exe> [arguments...]
#
# Now and then Wine dies as it starts a process, before the program's first
# step: the process ends within a second without a single byte of output (a
# test program always prints its first line at once). That, and only that, is
# run once more, with a line saying so on standard error, also added to the
# file $SPORENIE_WINE_RERUNS when it is set (test-windows.sh sums them up). Any
# other failure stands as it is.
#
# The prefix is the caller's: without WINEPREFIX this refuses to run, so that no
# test ever uses a prefix shared with another build (~/.wine).
set -u
if [ -z "${WINEPREFIX:-}" ]; then
  echo "wine-run.sh: WINEPREFIX is not set; run the Windows tests through ui/win32/test-windows.sh," \
       "which makes a prefix of their own" >&2
  exit 1
fi

# Few processes per test: a test program is started some hundred times a run.
scratch=${TMPDIR:-/tmp}/wine-run.$$
mkdir -m 700 "$scratch" || exit 1
trap 'rm -rf "$scratch"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Sets now to the system's uptime in hundredths of a second, without a process.
clock() {
  read -r uptime _ </proc/uptime
  now=${uptime%.*}${uptime#*.}
}

# Runs the program once: its output passes through as it comes and is kept;
# sets status, and elapsed in milliseconds.
run_once() {
  : >"$scratch/out"
  : >"$scratch/err"
  clock
  started=$now
  { { wine "$@"; echo $? >"$scratch/status"; } 2>&1 1>&3 | tee "$scratch/err" >&2; } 3>&1 | tee "$scratch/out"
  clock
  elapsed=$(( (now - started) * 10 ))
  status=1
  read -r status <"$scratch/status" || status=1
}

died_at_start() { [ "$elapsed" -lt 1000 ] && [ ! -s "$scratch/out" ] && [ ! -s "$scratch/err" ]; }

run_once "$@"
if died_at_start; then
  line="wine-run.sh: $(basename "$1") ended after $elapsed ms with status $status and no output, as Wine does when it dies starting a process; running it once more"
  echo "$line" >&2
  if [ -n "${SPORENIE_WINE_RERUNS:-}" ]; then echo "$line $*" >>"$SPORENIE_WINE_RERUNS"; fi
  run_once "$@"
  if died_at_start; then
    echo "wine-run.sh: $(basename "$1") died at its start again (status $status, no output): failed" >&2
    [ "$status" -ne 0 ] || status=1
  fi
fi
exit "$status"
