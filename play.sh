#!/usr/bin/env bash
# Installs what the game needs, builds it, and starts it from here, where Data/ is.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh build-essential cmake libsdl2-dev libgtest-dev
# A warning does not stop the player's build (./test.sh turns warnings into errors).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target shooter
exec ./build/shooter
