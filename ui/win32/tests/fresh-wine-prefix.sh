# Sourced by the scripts that run under Wine in a fresh prefix of their own, just
# as wineboot makes it: a work folder $work holding the prefix, removed with the
# prefix's server on exit; quiet, without the Mono and Gecko installers, and with
# nothing reaching the host's desktop menus or home folder (Wine links the
# user's Desktop and Documents to folders of $HOME, or to $HOME itself, so a
# shortcut on the desktop would land there). One server serves every later step.
# Every set-up step is bounded by a timeout and fails aloud.
work=$(mktemp -d)
export HOME="$work/home" WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Only now that WINEPREFIX names this prefix: `wineserver -k` without it would
# stop the server of the user's own prefix.
cleanup() {
  timeout 30 wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$HOME" "$WINEPREFIX"
# The server ends 10 s after its last process, should the script be killed
# before its cleanup.
timeout 30 wineserver -p10 >/dev/null 2>&1 || {
  echo "wineserver -p10 failed with status $? (124: timed out) for $WINEPREFIX" >&2
  exit 1
}
timeout 180 wineboot -i >"$work/wineboot.log" 2>&1 || {
  echo "wineboot -i failed with status $? (124: timed out)" >&2
  cat "$work/wineboot.log" >&2
  exit 1
}
