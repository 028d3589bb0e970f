#!/bin/sh
# Builds the Windows program sporenie.exe and its tests with mingw-w64 into
# build-win/ (or the directory given as the first argument):
#   ui/win32/build-windows.sh [build-dir]
# Needs the Debian packages g++-mingw-w64-x86-64-posix and googletest.
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${1:-"$source_dir/build-win"}

cmake -S "$source_dir" -B "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DSPORENIE_BUILD_UI=OFF -DSPORENIE_BUILD_WIN32=ON
cmake --build "$build_dir" -j2
echo "Built $build_dir/ui/win32/sporenie.exe"
