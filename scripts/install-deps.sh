#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for building and running
# (`install-deps.sh run`), for building the web page (`install-deps.sh web`) or
# for building and running every test (`install-deps.sh test`); for the tests
# also the page tests' puppeteer-core, from npm with its lockfile (npm ci).
set -euo pipefail

run_packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev nlohmann-json3-dev
)
web_packages=(
  cmake make emscripten nodejs
  python3-fonttools python3-brotli fonts-dejavu-extra librsvg2-bin
)
test_packages=(
  "${run_packages[@]}"
  "${web_packages[@]}"
  chromium chromium-driver python3-selenium
  firefox-esr webkit2gtk-driver locales
  xvfb xauth
  clang libclang-rt-14-dev
  libbenchmark-dev
  desktop-file-utils appstream dpkg-dev file python3-xlib
  poppler-utils libreoffice-calc-nogui
  g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis
  g++-aarch64-linux-gnu libc6-dev-arm64-cross qemu-user
)

# npm, unless the installed nodejs brings its own (as a nodejs not from Debian
# does, which conflicts with Debian's npm).
command -v npm >/dev/null 2>&1 || test_packages+=(npm)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  web) wanted=("${web_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|web|test" >&2; exit 2 ;;
esac

# The page tests' driver for firefox-esr, exactly as the lockfile pins it; again
# whenever the lockfile has changed since.
npm_packages() {
  local folder
  folder="$(dirname "$0")/../ui/web/tests"
  [ "$1" = test ] || return 0
  cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json" 2>/dev/null && return 0
  npm ci --prefix "$folder" --no-audit --no-fund
  cp "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"
}

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  npm_packages "$1"
  exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_packages "$1"
