#!/bin/sh
# Runs a program under Wine on a virtual display of the given size, in a fresh
# prefix of its own whose windows Wine frames itself (there is no window
# manager) and whose message font is Wine's own Tahoma, as test-windows.sh's
# desktop is.
#   on-screen.sh <width>x<height> <program.exe> [arguments...]
set -eu
screen=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
while [ ! -s "$display_file" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start at $screen" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=:$(cat "$display_file")
export DISPLAY
rm -f "$display_file"
. "$here/fresh-wine-prefix.sh"
# The prefix's cleanup, and then the display's.
trap 'cleanup; kill "$xvfb_pid" 2>/dev/null || true' EXIT
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || {
  echo "wine reg add failed with status $? (124: timed out)" >&2
  exit 1
}
timeout 120 wine "$@"
