#!/bin/bash
# Builds SDL2 for the browser (Emscripten, a static library) from Debian's own source package,
# once: see tools/build-sdl2.sh. Emscripten's own SDL2 port is a download, which Debian's
# emscripten cannot make. Prints the install prefix on the last line of its output.
#
# Only what the game uses is built: video with the software renderer (the game draws in memory
# and the page copies what changed onto its canvas: ports/browser/browser.cpp), events, the
# keyboard, game pads (the browser's Gamepad API) and the clock. WebGL, sound, threads, the dummy
# and offscreen video drivers and the rest would only make the page heavier. SDL_LEAN_AND_MEAN
# leaves out YUV and the specialised blitters, paletted ones too, and the software renderer:
# the game converts its sprites to 32 bits once, looking up a paletted sprite's colours itself
# (platform/sdl/sprites.cpp), and SDL's generic blitter does the rest. The software renderer is
# asked back, and the blitter that blends 32-bit sprites onto a 32-bit picture of the same
# format, which draws each sprite many times faster than the generic one. The cache
# folder's name carries a digest of these options, so a change of them builds a new SDL2
# instead of reusing the old.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# Emscripten's JavaScript optimiser needs Debian's acorn, which only Debian's node looks for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

options=(
    -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_C_FLAGS_MINSIZEREL=-Oz -DNDEBUG"
    "-DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 -DSDL_VIDEO_RENDER_SW=1 -DSDL_HAVE_BLIT_A=1"
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=ON -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF
    -DSDL_POWER=OFF -DSDL_THREADS=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
    -DSDL_LOADSO=OFF -DSDL_CPUINFO=OFF -DSDL_ATOMIC=OFF
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF
    -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF
)
digest=$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-8)
exec "$repo/tools/build-sdl2.sh" "emscripten-$digest" emcmake cmake "${options[@]}"
