#!/bin/sh
# Runs a program under Wine in a fresh prefix of its own, just as wineboot makes
# it, without the fonts that test-windows.sh adds: the desktop a new user of
# Debian's Wine sees.
#   in-fresh-prefix.sh <program.exe> [arguments...]
set -eu
work=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
export WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
wine "$@"
