#!/bin/bash
# Builds SDL2 for the browser (Emscripten, a static library) from Debian's own source package,
# once: see tools/build-sdl2.sh. Emscripten's own SDL2 port is a download, which Debian's
# emscripten cannot make. Prints the install prefix on the last line of its output.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# Emscripten's JavaScript optimiser needs Debian's acorn, which only Debian's node looks for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
exec "$repo/tools/build-sdl2.sh" emscripten emcmake cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
