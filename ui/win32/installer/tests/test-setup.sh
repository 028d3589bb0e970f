#!/bin/sh
# The setup's round trips under Wine, in a fresh prefix of their own: a silent
# install per user, then one for all users (/AllUsers, with /Desktop), then one
# into a chosen folder that holds a file of the user's. Each time: the files (by
# content), the shortcuts, the Uninstall key and the version resources are
# there; the program starts from its Start-menu shortcut and shows its window;
# the silent uninstall leaves nothing of ours behind, and nothing else is
# touched. Besides: a setup into another folder moves the installation there; an
# earlier version's entry of ours is moved to the new name; another product's
# "Sporenie" entry, a user's own desktop shortcut and a running program are left
# alone; a failing earlier uninstaller, a folder for all users outside Program
# Files, and an earlier installation for all users in such a folder stop the
# setup with nothing changed; a copy of the uninstaller run elsewhere leaves the
# installation's entry.
#   test-setup.sh <setup.exe> <setup_probe.exe> <sporenie.exe> <version> <four-part version>
# Needs a display (test-windows.sh gives one) and the Debian packages wine, wine64.
set -eu
setup=$1 probe=$2 program=$3 version=$4 version4=$5
caption='Kalkulačka - sporenie s pravidelným vkladom'
publisher='Tím Sporenie'
uninstall_root='Software\Microsoft\Windows\CurrentVersion\Uninstall'

. "$(dirname "$0")/../../tests/fresh-wine-prefix.sh"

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
# An Uninstall entry as another setup leaves it, in HKCU or the hive given:
#   add_entry <name> <Publisher> <folder> [HKCU|HKLM]
# (imported from a UTF-16 file, so that any letter arrives as it is).
add_entry() {
  root=HKEY_CURRENT_USER
  [ "${4:-HKCU}" = HKCU ] || root=HKEY_LOCAL_MACHINE
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[%s\\%s\\%s]\r\n' "$root" "$uninstall_root" "$1"
    printf '"DisplayName"="Sporenie"\r\n'
    printf '"Publisher"="%s"\r\n' "$2"
    printf '"InstallLocation"="%s"\r\n' "$(printf '%s' "$3" | sed 's/\\/\\\\/g')"
    printf '"UninstallString"="\\"%s\\\\uninstall.exe\\""\r\n' "$(printf '%s' "$3" | sed 's/\\/\\\\/g')"
  } | iconv -f UTF-8 -t UTF-16 >"$work/entry.reg"
  timeout 60 wine reg import "$(winepath -w "$work/entry.reg")" >/dev/null 2>&1 || fail "reg import of the entry $1"
}
#   delete_entry <name> [HKCU|HKLM]
delete_entry() { timeout 60 wine reg delete "${2:-HKCU}\\$uninstall_root\\$1" /f >/dev/null 2>&1 || fail "reg delete $1"; }
# An entry's values as reg shows them, sorted (one line per value):
#   entry_values <name> [HKCU|HKLM]
entry_values() { timeout 60 wine reg query "${2:-HKCU}\\$uninstall_root\\$1" 2>/dev/null | tr -d '\r' | grep -a '^    ' | sort; }
# Runs the setup or an uninstaller, expecting the exit code given.
expect_exit() {
  want=$1
  shift
  status=0
  wine "$@" || status=$?
  [ "$status" = "$want" ] || fail "$(basename "$1") $* ended with status $status, not $want"
}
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
# What the stand-in for an earlier uninstaller (the probe as uninstall.exe) writes when run.
stand_in_trace=$(unix_path "$(windows_path '%TEMP%')\\sporenie-stand-in.txt")

probe version "$(windows_path "$(winepath -w "$setup")")" || fail "the setup has no version resource"
expect_line "fixed=$version4"
expect_line "ProductName=Sporenie"
expect_line "CompanyName=$publisher"
expect_line "FileVersion=$version4"
expect_line "ProductVersion=$version"

# A shortcut of ours: the program, no arguments, started in its folder, its own icon.
check_shortcut() {
  probe shortcut "$(winepath -w "$1")" || fail "no shortcut $1"
  expect_line "target=$2\\sporenie.exe"
  expect_line "arguments="
  expect_line "folder=$2"
  expect_line "icon=,0"
}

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
  # The uninstaller is written by the setup: the same file every time, with the setup's version.
  if [ -e "$work/uninstall.exe" ]; then
    cmp -s "$work/uninstall.exe" "$folder_unix/uninstall.exe" || fail "uninstall.exe differs from the first one written"
  else
    cp "$folder_unix/uninstall.exe" "$work/uninstall.exe"
  fi
  probe version "$folder\\uninstall.exe" || fail "the uninstaller has no version resource"
  expect_line "fixed=$version4"
  expect_line "ProductName=Sporenie"

  check_shortcut "$start_menu/Sporenie.lnk" "$folder"
  if [ "$desktop" = - ]; then
    [ ! -e "$user_desktop/Sporenie.lnk" ] && [ ! -e "$common_desktop/Sporenie.lnk" ] || fail "a desktop shortcut not asked for"
  else
    check_shortcut "$desktop/Sporenie.lnk" "$folder"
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

# Another product's "Sporenie" entry, with its own publisher and folder, is not
# ours: the setup neither installs into its folder nor runs its uninstaller (a
# stand-in that must stay as it is), and leaves the entry as it was.
say "== another product's Sporenie entry -> left alone; we install as usual"
foreign="$WINEPREFIX/drive_c/Cudzie"
mkdir -p "$foreign"
cp "$probe" "$foreign/uninstall.exe"
echo 'iný program' >"$foreign/sporenie.exe"
add_entry Sporenie 'Iná firma s.r.o.' 'C:\Cudzie'
entry_values Sporenie >"$work/foreign-before"
(cd "$foreign" && md5sum *) >"$work/foreign-files"
snapshot "$work/before"
wine "$setup" /S || fail "the setup ended with status $?"
probe key HKCU || fail "no Uninstall key"
expect_line "InstallLocation=$local_programs\\Sporenie"
cmp -s "$program" "$(unix_path "$local_programs\\Sporenie\\sporenie.exe")" || fail "not installed as usual"
# Moving to another folder runs the uninstaller of our earlier installation only.
wine "$setup" /S '/D=C:\Jinde' || fail "the setup into C:\\Jinde ended with status $?"
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=0"
(cd "$foreign" && md5sum -c --quiet "$work/foreign-files") || fail "the other product's files changed"
entry_values Sporenie | diff "$work/foreign-before" - >&2 || fail "the other product's entry changed"
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the prefix differs after the uninstall"
delete_entry Sporenie
rm -r "$foreign"

# An earlier version's entry, under the plain name, that is ours: the setup takes
# its folder and moves the entry to the new name.
say "== an earlier version's entry of ours -> moved to the new name"
snapshot "$work/before"
wine "$setup" /S '/D=C:\Stara' || fail "the setup into C:\\Stara ended with status $?"
delete_entry sk.sporenie.Sporenie
add_entry Sporenie "$publisher" 'C:\Stara'
wine "$setup" /S || fail "the setup over the earlier entry ended with status $?"
probe key HKCU || fail "no Uninstall key under the new name"
expect_line 'InstallLocation=C:\Stara'
! probe key HKCU Sporenie || fail "the earlier entry is left"
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=0"
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the prefix differs after the uninstall"

# An earlier installation of ours in another folder, whose uninstaller fails (a
# stand-in that ends with status 2), stops the setup: nothing installed, the
# earlier one whole.
say "== setup /S /D=C:\\Jinde, the earlier uninstaller failing -> status 2, nothing changed"
earlier="$WINEPREFIX/drive_c/Stara"
mkdir -p "$earlier"
cp "$probe" "$earlier/uninstall.exe"
echo 'staršia verzia' >"$earlier/sporenie.exe"
add_entry sk.sporenie.Sporenie "$publisher" 'C:\Stara'
entry_values sk.sporenie.Sporenie >"$work/entry-before"
snapshot "$work/before"
expect_exit 2 "$setup" /S '/D=C:\Jinde'
[ "$(tr -d '\r' <"$stand_in_trace")" = '"C:\Stara\uninstall.exe" /S _?=C:\Stara' ] \
  || fail "the earlier uninstaller ran as: $(cat "$stand_in_trace")"
rm "$stand_in_trace"
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the failed setup changed files"
entry_values sk.sporenie.Sporenie | diff "$work/entry-before" - >&2 || fail "the failed setup changed the entry"
delete_entry sk.sporenie.Sporenie
rm -r "$earlier"

# An earlier installation of ours for all users in a folder outside Program Files:
# any user could have put a program there, so the setup runs nothing from it, as
# administrator least of all. It stops with status 2 and nothing changed, the
# entry under our name or the earlier one, the new folder in Program Files or
# not chosen. Once that folder is gone, the setup installs as usual.
say "== an earlier installation for all users in C:\\Sporenie -> its uninstaller not run; status 2, nothing changed"
earlier="$WINEPREFIX/drive_c/Sporenie"
mkdir -p "$earlier"
cp "$probe" "$earlier/uninstall.exe"
echo 'staršia verzia' >"$earlier/sporenie.exe"
snapshot "$work/before"
for entry in sk.sporenie.Sporenie Sporenie; do
  add_entry "$entry" "$publisher" 'C:\Sporenie' HKLM
  entry_values "$entry" HKLM >"$work/entry-before"
  # /D= takes the rest of the command line, spaces and all, and no quotes.
  for switches in '/D=C:\Program Files\Sporenie' ''; do
    say "   entry $entry, setup /S /AllUsers $switches"
    # Unquoted: split at the folder's space into two words, which wine joins again.
    expect_exit 2 "$setup" /S /AllUsers $switches
    [ ! -e "$stand_in_trace" ] || fail "the uninstaller in C:\\Sporenie ran: $(cat "$stand_in_trace")"
    snapshot "$work/after"
    diff "$work/before" "$work/after" >&2 || fail "the refused setup changed files"
    entry_values "$entry" HKLM | diff "$work/entry-before" - >&2 || fail "the refused setup changed the entry"
  done
  delete_entry "$entry" HKLM
done
rm -r "$earlier"
# The folder gone, its entry gives way to the new one.
snapshot "$work/before"
for entry in sk.sporenie.Sporenie Sporenie; do
  say "   entry $entry, C:\\Sporenie gone, setup /S /AllUsers -> installed in Program Files"
  add_entry "$entry" "$publisher" 'C:\Sporenie' HKLM
  wine "$setup" /S /AllUsers || fail "the setup ended with status $?"
  probe key HKLM || fail "no Uninstall key"
  expect_line "InstallLocation=$program_files\\Sporenie"
  ! probe key HKLM Sporenie || fail "the earlier entry is left"
  probe uninstall HKLM || fail "the uninstaller did not run"
  expect_line "exit=0"
  ! probe key HKLM || fail "the Uninstall key is left in HKLM"
  snapshot "$work/after"
  diff "$work/before" "$work/after" >&2 || fail "the prefix differs after the uninstall"
done

# An uninstaller copied elsewhere and run there is not this installation's: the
# installation keeps its entry, and so can still be uninstalled.
say "== a copy of the uninstaller run in C:\\Kopia -> the installation and its entry left"
snapshot "$work/before"
wine "$setup" /S || fail "the setup ended with status $?"
entry_values sk.sporenie.Sporenie >"$work/entry-before"
mkdir -p "$WINEPREFIX/drive_c/Kopia"
cp "$(unix_path "$local_programs\\Sporenie\\uninstall.exe")" "$WINEPREFIX/drive_c/Kopia/"
# In place (_?=), as the uninstaller's own copy in the temporary folder runs.
expect_exit 0 'C:\Kopia\uninstall.exe' /S '_?=C:\Kopia'
entry_values sk.sporenie.Sporenie | diff "$work/entry-before" - >&2 || fail "the copy changed the installation's entry"
cmp -s "$program" "$(unix_path "$local_programs\\Sporenie\\sporenie.exe")" || fail "the copy removed the program"
rm -rf "$WINEPREFIX/drive_c/Kopia"
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=0"
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the prefix differs after the uninstall"

# While the program runs, neither a silent setup nor the uninstaller changes
# anything; they end with status 2, and the program goes on.
say "== setup and uninstall while the program runs -> status 2, the installation whole"
folder="$local_programs\\Sporenie"
wine "$setup" /S || fail "the setup ended with status $?"
wine start /unix "$user_start_menu/Sporenie.lnk"
probe wait "$folder\\sporenie.exe" || fail "the program did not start"
entry_values sk.sporenie.Sporenie >"$work/entry-before"
snapshot "$work/before"
expect_exit 2 "$setup" /S
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=2"
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "files changed while the program ran"
entry_values sk.sporenie.Sporenie | diff "$work/entry-before" - >&2 || fail "the entry changed while the program ran"
cmp -s "$program" "$(unix_path "$folder\\sporenie.exe")" || fail "sporenie.exe changed"
cmp -s "$work/uninstall.exe" "$(unix_path "$folder\\uninstall.exe")" || fail "uninstall.exe changed"
probe window "$folder\\sporenie.exe" || fail "the program is gone"
expect_line "exit=0"
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=0"

# A desktop Sporenie.lnk that the setup did not make, or that no longer points at
# the program, is the user's: it stays.
say "== a desktop Sporenie.lnk of the user's own -> kept"
user_lnk=$(winepath -w "$user_desktop/Sporenie.lnk")
probe make-shortcut "$user_lnk" 'C:\windows\notepad.exe' || fail "could not make the user's shortcut"
snapshot "$work/before"
wine "$setup" /S || fail "the setup ended with status $?"
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=0"
probe shortcut "$user_lnk" || fail "the user's shortcut is gone"
expect_line 'target=C:\windows\notepad.exe'
wine "$setup" /S /Desktop || fail "the setup with /Desktop ended with status $?"
probe make-shortcut "$user_lnk" 'C:\windows\notepad.exe' || fail "could not point the shortcut elsewhere"
probe uninstall HKCU || fail "the uninstaller did not run"
expect_line "exit=0"
probe shortcut "$user_lnk" || fail "the shortcut pointed elsewhere is gone"
expect_line 'target=C:\windows\notepad.exe'
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the prefix differs after the uninstall"
rm "$user_desktop/Sporenie.lnk"

# For all users only a folder in Program Files: any other is refused, with
# status 2, before anything is installed.
say "== setup /S /AllUsers /D=C:\\Skola -> refused with status 2"
snapshot "$work/before"
expect_exit 2 "$setup" /S /AllUsers '/D=C:\Skola'
snapshot "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the refused setup changed files"
! probe key HKLM || fail "the refused setup made an entry"
say "All setup round trips passed."
