#!/bin/sh
# Runs a program under Wine in a fresh prefix of its own, just as wineboot makes
# it, without the fonts that test-windows.sh adds: the desktop a new user of
# Debian's Wine sees.
#   in-fresh-prefix.sh <program.exe> [arguments...]
set -eu
. "$(dirname "$0")/fresh-wine-prefix.sh"
wine "$@"
