#!/bin/bash
# Builds SDL2 for Windows (MinGW-w64, a static library) from Debian's own source package, once:
# see tools/build-sdl2.sh. Prints the install prefix on the last line of its output.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
exec "$repo/tools/build-sdl2.sh" mingw cmake \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
