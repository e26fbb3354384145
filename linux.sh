#!/usr/bin/env bash
# The game's Debian packages, for amd64 and for arm64 (Raspberry Pi 4 and 5 under Debian 12 for
# arm64), made on Debian 12: the arm64 one with Debian's cross compiler, against Debian's own
# arm64 SDL2 installed beside this machine's through multiarch.
#   ./linux.sh          installs what is missing and builds build-linux/shooter_VERSION_amd64.deb
#                       and build-linux/shooter_VERSION_arm64.deb (VERSION with the package's
#                       revision, from packaging/linux/changelog)
#   ./linux.sh --test   also checks both packages (lintian with no error or warning, their files,
#                       menu entry, metadata and manual page: tests/linux/check-package.sh), runs
#                       the arm64 build's unit tests under qemu-user, and installs each package
#                       with apt-get into a fresh bare Debian 12 tree, where the game is started
#                       from its menu entry on a private Xvfb (the arm64 one under qemu-user) and
#                       must show the playfield and end with 0 on Escape
#                       (tests/linux/start-installed.sh under tools/bare-machine-test.sh)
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
started=$SECONDS

# arm64's libraries beside this machine's (multiarch); tools/install-packages.sh updates apt's
# lists, the new architecture's among them, before it installs anything.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    sudo=""
    ((EUID == 0)) || sudo=sudo
    $sudo dpkg --add-architecture arm64
fi
# dpkg-dev and file for cpack's dpkg-shlibdeps; GoogleTest's sources, which the cross compiler
# builds for the arm64 unit tests; qemu-user for those and for the arm64 build's icon maker,
# which writes its PNGs with libpng (each architecture's libpng-dev).
tools/install-packages.sh cmake make g++ libsdl2-dev dpkg-dev file googletest \
    libpng-dev crossbuild-essential-arm64 libsdl2-dev:arm64 libpng-dev:arm64 qemu-user-static
if $run_tests; then
    tools/install-packages.sh lintian appstream desktop-file-utils man-db
fi

# Built with the flags Debian builds its own packages with, all the hardening among them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
build_flags() { DEB_HOST_ARCH=$1 dpkg-buildflags --get "$2"; }

# Only what the package holds is built (the presets keep cpack from building everything first),
# and, to be tested, the arm64 unit tests.
packaged=(shooter shooter_icons shooter_compressed_docs)
out="build-linux"
mkdir -p "$out"
jobs=$(nproc)
for arch in amd64 arm64; do
    build=build-linux-$arch
    targets=("${packaged[@]}")
    [[ $arch == arm64 ]] && $run_tests && targets+=(shooter_tests icon_tests)
    cmake --preset "linux-$arch" >/dev/null \
        -DCMAKE_CXX_FLAGS="$(build_flags "$arch" CPPFLAGS) $(build_flags "$arch" CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(build_flags "$arch" LDFLAGS)"
    cmake --build "$build" -j"$jobs" --target "${targets[@]}"
    rm -rf "$build/packages"
    (cd "$build" && cpack -G DEB -B packages >/dev/null)
    rm -f "$out"/shooter_*_"$arch".deb
    cp "$build"/packages/*.deb "$out/"
done
ls -l "$out"/*.deb
echo "Built in $((SECONDS - started)) s"
$run_tests || exit 0

for deb in "$out"/*.deb; do
    tests/linux/check-package.sh "$deb"
done
ctest --test-dir build-linux-arm64 --output-on-failure -j"$jobs" -L unit
# Each package in a bare tree of its own; the screenshots stay beside the tree's cache.
for arch in amd64 arm64; do
    debs=("$out"/shooter_*_"$arch".deb)
    start=(tests/linux/start-installed.sh "/root/brought/$(basename "${debs[0]}")")
    bring=(--bring "${debs[0]}")
    if [[ $arch == arm64 ]]; then
        emulator=$(command -v qemu-aarch64-static)
        bring+=(--bring "$emulator")
        start+=("/root/brought/$(basename "$emulator")")
    fi
    tools/bare-machine-test.sh "${bring[@]}" --plays "installed-$arch" "${start[@]}"
done
echo "Built and tested in $((SECONDS - started)) s"
