#!/bin/sh
# The setup's round trips under Wine, in a fresh prefix of their own: a silent
# install per user, then one for all users (/AllUsers, with /Desktop), then one
# into a chosen folder that holds a file of the user's. Each time: the files, the
# shortcuts, the Uninstall key and the version resources are there; the program
# starts from its Start-menu shortcut and shows its window; the silent uninstall
# leaves nothing of ours behind, and nothing else is touched. Besides, a setup
# into another folder moves the installation there.
#   test-setup.sh <setup.exe> <setup_probe.exe> <sporenie.exe> <version> <four-part version>
# Needs a display (test-windows.sh gives one) and the Debian packages wine, wine64.
set -eu
setup=$1 probe=$2 program=$3 version=$4 version4=$5
caption='Kalkulačka - sporenie s pravidelným vkladom'
publisher='Tím Sporenie'
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Sporenie'

. "$(dirname "$0")/../tests/fresh-wine-prefix.sh"

say() { printf '%s\n' "$*"; }  # no backslash escapes, unlike echo
fail() { say "FAIL: $*" >&2; exit 1; }
# Runs the probe; its UTF-8 lines go to $work/out.
probe() { wine "$probe" "$@" >"$work/out" 2>/dev/null && tr -d '\r' <"$work/out" >"$work/lines"; }
expect_line() { grep -qxF -- "$1" "$work/lines" || { cat "$work/lines" >&2; fail "expected the line: $1"; }; }
# Both fail aloud: a silent failure inside an assignment would end the script
# without a word under set -e.
windows_path() {
  expanded=$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')
  [ -n "$expanded" ] || fail "wine cmd gave nothing for $1"
  say "$expanded"
}
unix_path() { winepath -u "$1" 2>/dev/null || fail "winepath -u failed for $1"; }
# Everything in the prefix but the temporary folders, and the folder for
# programs per user, a system folder that the setup may have had to create.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . \( -ipath './users/*/temp' -o -ipath './windows/temp' \) -prune -o -print) \
    | grep -vix './users/[^/]*/AppData/Local/Programs' | sort >"$1"
}

local_programs=$(windows_path '%LOCALAPPDATA%')\\Programs
program_files=$(windows_path '%ProgramW6432%')
user_start_menu=$(unix_path "$(windows_path '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs")
common_start_menu=$(unix_path "$(windows_path '%ProgramData%')\\Microsoft\\Windows\\Start Menu\\Programs")
user_desktop=$(unix_path "$(windows_path '%USERPROFILE%')\\Desktop")
common_desktop=$(unix_path "$(windows_path '%PUBLIC%')\\Desktop")

probe version "$(windows_path "$(winepath -w "$setup")")" || fail "the setup has no version resource"
expect_line "fixed=$version4"
expect_line "ProductName=Sporenie"
expect_line "CompanyName=$publisher"
expect_line "FileVersion=$version4"
expect_line "ProductVersion=$version"

# round_trip <hive> <folder> <start menu> <desktop or -> <setup's switches...>
round_trip() {
  hive=$1 folder=$2 start_menu=$3 desktop=$4
  shift 4
  other_hive=HKLM
  [ "$hive" = HKCU ] || other_hive=HKCU
  folder_unix=$(unix_path "$folder")
  say "== setup /S $* -> $hive, $folder"
  snapshot "$work/before"
  started=$(date +%s)

  wine "$setup" /S "$@" || fail "the setup ended with status $?"
  [ "$(ls "$folder_unix" | grep -v '^poznamky.txt$' | tr '\n' ' ')" = "sporenie.exe uninstall.exe " ] \
    || fail "installed: $(ls "$folder_unix" | tr '\n' ' ')"
  cmp -s "$program" "$folder_unix/sporenie.exe" || fail "sporenie.exe differs from the built one"
  probe version "$folder\\sporenie.exe" || fail "the installed program has no version resource"
  expect_line "fixed=$version4"
  expect_line "CompanyName=$publisher"
  expect_line "FileDescription=$caption"

  probe shortcut "$(winepath -w "$start_menu/Sporenie.lnk")" || fail "no Start-menu shortcut"
  expect_line "target=$folder\\sporenie.exe"
  expect_line "arguments="
  if [ "$desktop" = - ]; then
    [ ! -e "$user_desktop/Sporenie.lnk" ] && [ ! -e "$common_desktop/Sporenie.lnk" ] || fail "a desktop shortcut not asked for"
  else
    probe shortcut "$(winepath -w "$desktop/Sporenie.lnk")" || fail "no desktop shortcut"
    expect_line "target=$folder\\sporenie.exe"
  fi

  probe key "$hive" || fail "no Uninstall key in $hive"
  expect_line "DisplayName=Sporenie"
  expect_line "DisplayVersion=$version"
  expect_line "Publisher=$publisher"
  expect_line "DisplayIcon=$folder\\sporenie.exe"
  expect_line "UninstallString=\"$folder\\uninstall.exe\""
  expect_line "QuietUninstallString=\"$folder\\uninstall.exe\" /S"
  size=$(sed -n 's/^EstimatedSize=//p' "$work/lines")
  [ "${size:-0}" -ge $(( $(stat -c %s "$program") / 1024 )) ] || fail "EstimatedSize $size"
  ! probe key "$other_hive" || fail "an Uninstall key in $other_hive too"

  # The same setup again over the installation: still one entry, the same files.
  wine "$setup" /S "$@" || fail "the second setup ended with status $?"
  [ "$(ls "$folder_unix" | grep -v '^poznamky.txt$' | tr '\n' ' ')" = "sporenie.exe uninstall.exe " ] \
    || fail "after the second setup: $(ls "$folder_unix" | tr '\n' ' ')"

  # The program, started from its shortcut, shows its window; closing it ends it.
  wine start /unix "$start_menu/Sporenie.lnk"
  probe window "$folder\\sporenie.exe" || fail "the installed program shows no window"
  expect_line "caption=$caption"
  expect_line "client=800x600"
  expect_line "exit=0"

  # As Windows would uninstall it; the probe waits for the uninstaller's copy.
  probe uninstall "$hive" || fail "the uninstaller did not run"
  expect_line "exit=0"
  ! probe key "$hive" || fail "the Uninstall key is left in $hive"
  snapshot "$work/after"
  diff "$work/before" "$work/after" >&2 || fail "the prefix differs after the uninstall"
  say "   passed in $(( $(date +%s) - started )) s"
}

round_trip HKCU "$local_programs\\Sporenie" "$user_start_menu" -
round_trip HKLM "$program_files\\Sporenie" "$common_start_menu" "$common_desktop" /AllUsers /Desktop

# A new setup into another folder takes the earlier installation away first.
say "== setup /S, then setup /S /D=C:\\Jinde -> one installation, in C:\\Jinde"
snapshot "$work/before"
wine "$setup" /S || fail "the setup ended with status $?"
wine "$setup" /S '/D=C:\Jinde' || fail "the setup into C:\\Jinde ended with status $?"
[ ! -e "$(unix_path "$local_programs\\Sporenie")" ] || fail "the earlier installation is left"
probe key HKCU || fail "no Uninstall key"
expect_line 'InstallLocation=C:\Jinde'
probe shortcut "$(winepath -w "$user_start_menu/Sporenie.lnk")" || fail "no Start-menu shortcut"
expect_line 'target=C:\Jinde\sporenie.exe'
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=0"
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the prefix differs after the uninstall"

# A chosen folder that holds a file of the user's keeps it, and so itself.
mkdir -p "$WINEPREFIX/drive_c/Skola"
echo 'moje poznámky' >"$WINEPREFIX/drive_c/Skola/poznamky.txt"
round_trip HKCU 'C:\Skola' "$user_start_menu" - '/D=C:\Skola'
[ "$(ls "$WINEPREFIX/drive_c/Skola")" = poznamky.txt ] || fail "the user's folder lost its file"
say "All setup round trips passed."
