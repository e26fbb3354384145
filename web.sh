#!/bin/bash
# The browser build of the game, made on Debian 12 with Emscripten:
#   ./web.sh          installs what is missing, builds SDL2 for the browser from Debian's own
#                     source package (once: it is kept in ~/.cache/shooter), and builds the static
#                     folder build-web/: index.html and page.js (the page), shooter.js and
#                     shooter.wasm (the game), shooter.data and shooter-data.js (the sprites, at
#                     Data/ as the game names them) and icon.png (the game's icon); for phones and
#                     tablets touch-*.js and touch.css (the touch controls), manifest.webmanifest
#                     with icon-192.png and icon-512.png (installing), offline.js and
#                     service-worker.js (playing offline)
#   ./web.sh --serve  then serves build-web/ on http://127.0.0.1:8000/ until Ctrl+C
#   ./web.sh --test   then plays it in headless Chromium (tests/web/)
set -euo pipefail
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

# libsdl2-dev: the native SDL2 names the version to build for the browser, and draws the icon;
# optipng packs the icons, which the icon maker writes uncompressed.
tools/install-packages.sh cmake make emscripten node-acorn python3 build-essential libsdl2-dev \
    optipng
if [[ $mode == test ]]; then
    tools/install-packages.sh chromium
    # Any Node with npm serves; Debian's only where the machine has none of its own.
    command -v npm >/dev/null || tools/install-packages.sh nodejs npm
fi
# Emscripten's JavaScript optimiser needs Debian's acorn, which only Debian's own node finds.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

sdl2_prefix=$(tools/web/build-sdl2.sh | tail -n 1)

build="build-emscripten"  # the preset's (CMakePresets.json)
site="build-web"
emcmake cmake --preset web -DCMAKE_FIND_ROOT_PATH="$sdl2_prefix" >/dev/null
cmake --build "$build" -j2 --target shooter
# The tab's icon is drawn by the icon maker, built for this machine.
cmake -S tools/icon -B "$build/host-icon-tool" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/host-icon-tool" -j2

rm -rf "$site"
mkdir -p "$site"
cp platform/ports/browser/web/index.html platform/ports/browser/web/page.js "$build/shooter.js" "$build/shooter.wasm" "$site/"
"$build/host-icon-tool/make_icon" Data/Dude.bmp 32 "$site/icon.png"
tools/web/pack-sprites.sh Data "$site"
cp platform/ports/browser/web/touch-controls.js platform/ports/browser/web/touch-layout.js platform/ports/browser/web/touch.css \
    platform/ports/browser/web/offline.js platform/ports/browser/web/manifest.webmanifest "$site/"
for size in 192 512; do
    "$build/host-icon-tool/make_icon" Data/Dude.bmp $size "$site/icon-$size.png"
done
optipng -quiet "$site"/icon*.png
tools/web/make-service-worker.sh platform/ports/browser/web/service-worker.js "$site"  # last: it lists the rest
echo "built $site/: $(du -sb "$site" | cut -f1) bytes"

case $mode in
    serve)
        echo "serving the game on http://127.0.0.1:8000/ (Ctrl+C stops)"
        exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$site"
        ;;
    test)
        (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
        node --test tests/web/
        ;;
esac
