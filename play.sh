#!/usr/bin/env bash
# Installs what the game needs, builds it, and starts it from here, where Data/ is.
set -euo pipefail
cd "$(dirname "$0")"
# Only what the game needs: the tests' own packages are ./test.sh's business. libpng-dev: the
# build's install rules draw the icons with the icon maker, which writes them with libpng, so
# configuring looks for it.
tools/install-packages.sh build-essential cmake libsdl2-dev libpng-dev
# A warning does not stop the player's build (./test.sh turns warnings into errors).
cmake --preset play >/dev/null
cmake --build build -j"$(nproc)" --target shooter
exec ./build/shooter
