#!/bin/bash
# Builds SDL2 for the browser (Emscripten, a static library) from Debian's own source package,
# once: see tools/build-sdl2.sh. Emscripten's own SDL2 port is a download, which Debian's
# emscripten cannot make. Prints the install prefix on the last line of its output.
#
# Only what the game uses is built: video through WebGL (the GLES2 renderer), events, the
# keyboard, game pads (the browser's Gamepad API) and the clock. Sound, threads, the dummy and
# offscreen video drivers and the rest would only make the page heavier. SDL_LEAN_AND_MEAN
# leaves out the software renderer, YUV and the specialised blitters, paletted ones too: the
# game converts its sprites to 32 bits once, looking up a paletted sprite's colours itself
# (platform/sdl/sprites.cpp), and SDL's generic blitter does the rest. The cache
# folder's name carries a digest of these options, so a change of them builds a new SDL2
# instead of reusing the old.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# Emscripten's JavaScript optimiser needs Debian's acorn, which only Debian's node looks for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

options=(
    -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_C_FLAGS_MINSIZEREL=-Oz -DNDEBUG"
    -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=ON -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF
    -DSDL_POWER=OFF -DSDL_THREADS=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
    -DSDL_LOADSO=OFF -DSDL_CPUINFO=OFF -DSDL_ATOMIC=OFF
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF
    -DSDL_OPENGL=OFF -DSDL_OPENGLES=ON
)
digest=$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-8)
exec "$repo/tools/build-sdl2.sh" "emscripten-$digest" emcmake cmake "${options[@]}"
