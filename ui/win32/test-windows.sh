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
xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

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

# A fresh Wine prefix, quiet, without the Mono and Gecko installers.
export WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
echo "Setting up Wine in $WINEPREFIX ..."
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1  # one server for the set-up and all test processes
wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
# A desktop like Windows': Wine's own Tahoma as the message font (Debian's Wine
# does not pick up its font package by itself and falls back to a much wider
# face), and windows that Wine frames itself, as there is no window manager.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# Keep Wine's desktop process running: started by a test, it would inherit the
# test's output and keep ctest waiting until it quits on its own.
wine start /min notepad >/dev/null 2>&1

# Now and then a Wine process dies at start, before the test's first line (a
# test of 0.08 s ends after 0.02 s without output); a test runs once more
# after a failure, so only one that fails twice fails the run.
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 --repeat until-pass:2  # as the `windows` test preset
