#!/bin/sh
# Builds the Windows program and its tests (build-windows.sh, the `windows`
# preset) and runs all of them, the core's included, under Wine, with the
# `windows` test preset's settings; on a virtual X display when none is set.
#   ui/win32/test-windows.sh [build-dir]
# Installs nothing. Needs the Debian packages g++-mingw-w64-x86-64-posix,
# googletest, nlohmann-json3-dev, wine, wine64, fonts-wine, xvfb and nsis (the setup).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-"$here/../../build/windows"}
"$here/build-windows.sh" "$build_dir"

work=$(mktemp -d)
# A fresh Wine prefix of this run's own, quiet, without the Mono and Gecko
# installers and without menu entries for what the tests start (as
# tests/fresh-wine-prefix.sh sets a prefix up), and a home folder of its own:
# Wine links the user's Desktop and Documents into $HOME, and what a test saves
# there must not reach the host's.
# The cleanup is set only now: `wineserver -k` without WINEPREFIX would stop the
# server of the user's own prefix.
export HOME="$work/home" WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Each test that Wine killed at its start and that ran once more (cmake/wine-run.sh).
export SPORENIE_WINE_RERUNS="$work/reruns"
xvfb_pid=
cleanup() {
  timeout 30 wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  while [ ! -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; exit 1; }
    sleep 0.1
  done
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
fi

# Every set-up step is bounded: a Wine that hangs ends the run with a message.
step() {
  what=$1
  shift
  timeout 180 "$@" >"$work/step.log" 2>&1 || {
    echo "Setting up Wine: $what failed with status $? (124: timed out)" >&2
    cat "$work/step.log" >&2
    exit 1
  }
}
echo "Setting up Wine in $WINEPREFIX ..."
mkdir -p "$HOME" "$WINEPREFIX"
# One server for the set-up and all test processes; it ends 10 s after its last
# process, should this script be killed before its cleanup.
step "wineserver -p10" wineserver -p10
step "wineboot -i" wineboot -i
# A desktop like Windows': Wine's own Tahoma as the message font (Debian's Wine
# does not pick up its font package by itself and falls back to a much wider
# face), and windows that Wine frames itself, as there is no window manager.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
step "wine reg add" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
# Keep Wine's desktop process running: started by a test, it would inherit the
# test's output and keep ctest waiting until it quits on its own.
step "wine start notepad" wine start /min notepad

# A test that Wine killed at its very start runs once more at once, and says so
# (cmake/wine-run.sh); a test that fails runs once more as a whole, as
# Wine at times fails a start or a shell call under load, and a real fault fails
# both times. The tests with windows take the desktop one at a time
# (RESOURCE_LOCK wine_desktop); the others run beside them, one per core.
status=0
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 --repeat until-pass:2 -j"$(nproc)" || status=$?
if [ -s "$SPORENIE_WINE_RERUNS" ]; then
  echo "Ran once more, as Wine died starting them ($(wc -l <"$SPORENIE_WINE_RERUNS") in all):"
  cat "$SPORENIE_WINE_RERUNS"
fi
exit "$status"
