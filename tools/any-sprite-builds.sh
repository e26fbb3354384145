#!/bin/bash
# Builds the game with player sprites of every awkward kind in Data/Dude.bmp, as a player who
# swaps in a sprite of their own would, and prints a line per sprite and build.
#   tools/any-sprite-builds.sh [native] [web] [windows]   (all three unless some are named)
# Works in a clean clone of the committed HEAD in a temporary folder, so this tree and its
# builds are left as they are. Each build is made once and then remade for each sprite, so the
# steps that read the sprite (the icons, the packed Data/, the installer) all run again.
# Exits with 1 if any build failed; its output is kept in the clone, which is then left behind.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(native web windows)
for target in "${targets[@]}"; do
    case $target in
        native | web | windows) ;;
        *) echo "usage: $0 [native] [web] [windows]" >&2; exit 2 ;;
    esac
done

clone=$(mktemp -d /tmp/shooter-sprites.XXXXXX)
git clone --quiet . "$clone"
cd "$clone"

# Writes a 24-bit BMP of the given size in stripes of colour, magenta at its corners, with the
# sprite maker's own writer.
bmp() {
    python3 - "$1" "$2" "$3" <<'EOF'
import sys
sys.path.insert(0, "tools")
from make_sprites import write_bmp
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
corners = {(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)}
write_bmp(path, [[(255, 0, 255) if (x, y) in corners and width * height > 1
                  else (60 * y % 256, 200, 40 * x % 256) for x in range(width)]
                 for y in range(height)])
EOF
}

sprites=("24x28" "1x1" "300x17" "3x200" "missing" "not-a-bmp" "the-game's-own")
put_sprite() {
    git checkout --quiet -- Data/Dude.bmp
    case $1 in
        missing) rm Data/Dude.bmp ;;
        not-a-bmp) printf 'This is not a picture.\n' >Data/Dude.bmp ;;
        "the-game's-own") ;;
        *) bmp Data/Dude.bmp "${1%x*}" "${1#*x}" ;;
    esac
}

build() {
    case $1 in
        native) cmake --preset play && cmake --build build -j2 ;;
        web) ./web.sh ;;
        windows) ./windows.sh ;;
    esac
}

# The icon each build drew, as a short fingerprint: each sprite's differs, and a missing or
# unreadable sprite gives the same plain icon every time.
icon() {
    case $1 in
        native) echo build/icons/64x64/shooter.png ;;
        web) echo build-web/icon-192.png ;;
        windows) echo build-windows/shooter.ico ;;
    esac
}

failed=0
for target in "${targets[@]}"; do
    for sprite in "${sprites[@]}"; do
        put_sprite "$sprite"
        log="$clone/$target-$sprite.log"
        started=$SECONDS
        rm -f "$(icon "$target")"
        if build "$target" >"$log" 2>&1; then result=built; else result=FAILED; failed=1; fi
        fingerprint=$(md5sum <"$(icon "$target")" 2>/dev/null | cut -c1-8) || fingerprint=none
        said=$(grep -m 1 -h "make_icon:" "$log" | sed "s|$clone/||" || true)
        printf '%-8s %-15s %-7s %4d s  icon %-8s %s\n' "$target" "$sprite" "$result" \
            $((SECONDS - started)) "$fingerprint" "${said:-(the icon maker said nothing)}"
    done
done
git checkout --quiet -- Data/Dude.bmp

if ((failed)); then
    echo "some builds failed; their output is in $clone" >&2
    exit 1
fi
cd /
rm -rf "$clone"
