#!/bin/bash
# Builds SDL2 for another platform from Debian's own source package of the SDL2 that the native
# build uses, and installs it into a cache folder outside the source tree:
#   tools/build-sdl2.sh NAME CONFIGURE...
# NAME names the cache folder (sdl2-NAME-VERSION); CONFIGURE is the platform's cmake command with
# its options, to which the source, build and install folders are added. A finished cache folder
# is reused as it is; one that stopped half way lacks the .complete mark and is built again.
# Prints the install prefix on the last line of its output.
set -euo pipefail

if (($# < 2)); then
    echo "usage: $0 NAME CONFIGURE..." >&2
    exit 2
fi
name=$1
shift

repo=$(cd "$(dirname "$0")/.." && pwd)
# The machine's own architecture's: with another's installed beside it (multiarch), dpkg would
# print both versions run together.
native_dev="libsdl2-dev:$(dpkg --print-architecture)"
if dpkg-query -W -f='${Status}' "$native_dev" 2>/dev/null | grep -q ' installed$'; then
    version=$(dpkg-query -W -f='${Version}' "$native_dev")
else
    version=$(apt-cache policy libsdl2-dev | sed -n 's/^ *Candidate: //p')
fi
if [[ -z $version || $version == "(none)" ]]; then
    echo "apt knows no version of libsdl2-dev: run apt-get update" >&2
    exit 1
fi
cache=${XDG_CACHE_HOME:-$HOME/.cache}/shooter
prefix="$cache/sdl2-$name-$version"

if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/sdl2-build.XXXXXX")
trap 'rm -rf "$work"' EXIT

# apt knows source packages only from deb-src entries, which Debian's images leave out.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -qxF "Version: $version"; then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" "$repo/tools/add-deb-src.sh"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
fi
(cd "$work" && apt-get source --only-source "libsdl2=$version" >&2)
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*')

"$@" -S "$source_dir" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$work/build" -j2 >&2
rm -rf "$prefix"
# Its list of every header copied says nothing; a failure still shows on stderr.
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
echo "$prefix"
