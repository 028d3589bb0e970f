#!/bin/sh
# What the setup is compiled with, as makensis reads the script (it stops before
# writing the setup): the folder per user ends in "Sporenie", so that a folder
# chosen with Browse gets \Sporenie appended (Documents becomes
# Documents\Sporenie); a file that cannot be written is never skipped.
#   test-setup-settings.sh <makensis> <setup-defines.nsh> <sporenie.exe> <sporenie.nsi>
set -u
makensis=$1 defines=$2 exe=$3 script=$4
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$makensis" -V4 -INPUTCHARSET UTF8 "-DDEFINES=$defines" "-DEXE=$exe" "-DOUTFILE=$out.exe" "$script" \
  '-X!error "the script has been read"' >"$out" 2>&1
failures=0
for line in 'InstallDir: "$LOCALAPPDATA\Programs\Sporenie"' 'AllowSkipFiles: off'; do
  if grep -aqxF -- "$line" "$out"; then
    printf 'ok   %s\n' "$line"
  else
    printf 'FAIL: makensis did not read %s\n' "$line"
    failures=$((failures + 1))
  fi
done
grep -aq '^!error: the script has been read$' "$out" || { echo "FAIL: makensis stopped early:"; tail -5 "$out"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
