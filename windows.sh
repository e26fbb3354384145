#!/bin/bash
# The Windows build of the game, made on Debian 12 with MinGW-w64:
#   ./windows.sh          installs what is missing, builds SDL2 for Windows from Debian's own
#                         source package (once: it is kept in ~/.cache/shooter), builds
#                         build-windows/shooter.exe and the unit tests, packs
#                         build-windows/shooter-windows.zip (the exe and Data/) and makes the
#                         installer build-windows/shooter-<version>-win64.exe
#   ./windows.sh --test   also runs the unit tests, the check of the exe's resources and a smoke
#                         test of the packed game under Wine, in a private Xvfb, and installs,
#                         plays and uninstalls the game with the installer in a fresh Wine prefix
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    echo "usage: $0 [--test]" >&2
    exit 2
}
run_tests=false
case $# in
    0) ;;
    1) [[ $1 == --test ]] || usage; run_tests=true ;;
    *) usage ;;
esac

# The icon maker runs on this machine during the build, so it needs the host's g++, SDL2 and
# libpng.
tools/install-packages.sh cmake make g++-mingw-w64-x86-64-posix libgtest-dev dpkg-dev zip nsis \
    g++ libsdl2-dev libpng-dev
if $run_tests; then
    tools/install-packages.sh wine64 xvfb xdotool x11-apps libgl1-mesa-dri python3 unzip \
        python3-pefile python3-pil procps
fi

sdl2_prefix=$(tools/windows/build-sdl2.sh | tail -n 1)

# The preset's build folder. Test discovery runs the test exe, so it waits until ctest runs
# under Wine (CMakePresets.json).
build="build-windows"
cmake --preset windows -DCMAKE_PREFIX_PATH="$sdl2_prefix"
cmake --build "$build" -j2

tools/windows/pack.sh "$build"
(cd "$build" && cpack -G NSIS >/dev/null)

if $run_tests; then
    tools/windows/wine-session.sh ctest --test-dir "$build" --output-on-failure -j2
    tools/windows/wine-session.sh tests/windows/smoke.sh "$build"
    # A prefix of its own, made anew each time: all the installer test sees change is the
    # installer's doing. A failed run leaves it for a look, until the next run.
    rm -rf "$build/installer-test"
    SHOOTER_WINE_PREFIX=$PWD/$build/installer-test/prefix \
        tools/windows/wine-session.sh tests/windows/installer.sh "$build"
    rm -rf "$build/installer-test"
fi
