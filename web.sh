#!/bin/bash
# The browser build of the game, made on Debian 12 with Emscripten:
#   ./web.sh          installs what is missing, builds SDL2 for the browser from Debian's own
#                     source package (once: it is kept in ~/.cache/shooter), and builds the static
#                     folder build-web/: index.html and page.js (the page), shooter.js and
#                     shooter.wasm (the game), shooter.data and shooter-data.js (the sprites, at
#                     Data/ as the game names them) and icon.png (the game's icon); for phones and
#                     tablets touch-*.js and touch.css (the touch controls), manifest.webmanifest
#                     with icon-192.png and icon-512.png (installing), offline.js and
#                     service-worker.js (playing offline); each but the icons also precompressed
#                     beside itself (.gz and .br)
#   ./web.sh --serve  then serves build-web/ compressed, as a real host does, on
#                     http://127.0.0.1:8000/ until Ctrl+C
#   ./web.sh --test   then plays it in Chromium, Firefox ESR and WebKit (tests/web/) and names
#                     the engines that failed
set -euo pipefail
shopt -s extglob
cd "$(dirname "$0")"

usage() {
    echo "usage: $0 [--serve | --test]" >&2
    exit 2
}
mode=build
case $# in
    0) ;;
    1) case $1 in
           --serve) mode=serve ;;
           --test) mode="test" ;;
           *) usage ;;
       esac ;;
    *) usage ;;
esac

# libsdl2-dev: the native SDL2 names the version to build for the browser, and reads the sprite
# for the icon maker, which writes the icons with libpng-dev; optipng packs them in a palette,
# a third of the size libpng's RGBA makes of them.
tools/install-packages.sh cmake make emscripten node-acorn python3 build-essential libsdl2-dev \
    libpng-dev optipng
# Firefox and WebKit play in real windows on a private Xvfb screen.
[[ $mode != test ]] || tools/install-packages.sh chromium firefox-esr webkit2gtk-driver xvfb
# Any Node with npm serves; Debian's only where the machine has none of its own.
command -v npm >/dev/null || tools/install-packages.sh nodejs npm
# Emscripten's JavaScript optimiser needs Debian's acorn, which only Debian's own node finds.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's Closure Compiler is too old for Emscripten; the one it was made with comes from npm.
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
export EM_CLOSURE_COMPILER=$PWD/tools/web/node_modules/.bin/google-closure-compiler

sdl2_prefix=$(tools/web/build-sdl2.sh | tail -n 1)

build="build-emscripten"  # the preset's (CMakePresets.json)
site="build-web"
# SDL2_DIR named each time: the CMake cache would keep an SDL2 built with other options.
emcmake cmake --preset web -DCMAKE_FIND_ROOT_PATH="$sdl2_prefix" \
    -DSDL2_DIR="$sdl2_prefix/lib/cmake/SDL2" >/dev/null
cmake --build "$build" -j2 --target shooter
# The tab's icon is drawn by the icon maker, built for this machine.
cmake -S tools/icon -B "$build/host-icon-tool" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/host-icon-tool" -j2

rm -rf "$site"
mkdir -p "$site"
cp platform/ports/browser/web/index.html platform/ports/browser/web/page.js "$build/shooter.js" "$build/shooter.wasm" "$site/"
"$build/host-icon-tool/make_icon" Data/Dude.bmp 32 "$site/icon.png"
tools/web/pack-sprites.sh Data "$site"
cp platform/ports/browser/web/touch-controls.js platform/ports/browser/web/touch-layout.js \
    platform/ports/browser/web/touch.css platform/ports/browser/web/offline.js \
    platform/ports/browser/web/manifest.webmanifest "$site/"
for size in 192 512; do
    "$build/host-icon-tool/make_icon" Data/Dude.bmp $size "$site/icon-$size.png"
done
optipng -quiet "$site"/icon*.png
# The worker lists every other file, so it comes after them; the compressed copies come last.
tools/web/make-service-worker.sh platform/ports/browser/web/service-worker.js "$site"
node tools/web/compress.mjs "$site"
echo "built $site/: $(cat "$site"/!(*.gz|*.br) | wc -c) bytes, $(cat "$site"/*.gz "$site"/*.png | wc -c) gzip-compressed"

case $mode in
    serve)
        exec node tools/web/serve.mjs "$site" 8000
        ;;
    test)
        (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
        # One engine after the other, one test file at a time: the games' frame counts need the
        # machine, and WebKitWebDriver serves one session at a time.
        node --test tools/web/
        failed=()
        for engine in chromium firefox webkit; do
            echo "== the page in $engine"
            SHOOTER_BROWSER=$engine node --test --test-concurrency=1 tests/web/ || failed+=("$engine")
        done
        if ((${#failed[@]})); then
            echo "browser tests failed in: ${failed[*]}" >&2
            exit 1
        fi
        echo "browser tests passed in chromium, firefox and webkit"
        ;;
esac
