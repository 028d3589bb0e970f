#!/bin/sh
# Builds the Windows program sporenie.exe and its tests with mingw-w64, as the
# `windows` preset says, into build/windows/ (or the directory given):
#   ui/win32/build-windows.sh [build-dir]
# Needs the Debian packages g++-mingw-w64-x86-64-posix and googletest.
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${1:-"$source_dir/build/windows"}

cd "$source_dir"
cmake --preset windows -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
echo "Built $build_dir/ui/win32/sporenie.exe"
