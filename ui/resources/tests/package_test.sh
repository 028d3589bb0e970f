#!/usr/bin/env bash
# Builds the Debian package, checks its dependencies and files, then starts the
# unpacked program on a virtual X display: its window must appear, and a close
# request must end it with status 0.
set -euo pipefail
build_dir=$1
shift
icon_sizes=("$@")  # every size of the application icon
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "\b$needed\b" <<<"$depends" || { echo "missing dependency: $needed"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
app_id=sk.sporenie.Sporenie
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
  { echo "the metainfo names another release than the package's $version"; exit 1; }
for file in usr/bin/sporenie usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -e "$work/root/$file" ] || { echo "missing in package: $file"; exit 1; }
done
for size in "${icon_sizes[@]}"; do
  icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -e "$icon" ] || { echo "missing icon: $icon"; exit 1; }
done

# The window's own close request, under a virtual display of its own.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  QT_QPA_PLATFORM=xcb "$1" &
  app=$!
  /usr/bin/python3 "$2" "Kalkulačka - sporenie s pravidelným vkladom" || { kill $app; exit 1; }
  status=0
  wait $app || status=$?
  echo "exit status $status"
  exit $status
' _ "$work/root/usr/bin/sporenie" "$here/close_window.py"
