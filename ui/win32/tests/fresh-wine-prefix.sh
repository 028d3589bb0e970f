# Sourced by the scripts that run under Wine in a fresh prefix of their own, just
# as wineboot makes it: a work folder $work holding the prefix, removed with the
# prefix's server on exit; quiet, without the Mono and Gecko installers, and with
# nothing reaching the host's desktop menus. One server serves every later step.
work=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
export WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 || { echo "wineserver -p failed for $WINEPREFIX" >&2; exit 1; }
wineboot -i >"$work/wineboot.log" 2>&1 || {
  echo "wineboot -i failed with status $?" >&2
  cat "$work/wineboot.log" >&2
  exit 1
}
