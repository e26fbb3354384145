#!/usr/bin/env bash
# Takes a screenshot of the game as a player sees it: starts a private Xvfb, the built game from
# the repo root (where Data/ is), holds Space and Down for a while so that shots and monsters are
# on the screen, and writes the screen as a PNG. Stops everything it started, also on failure.
#   tools/screenshot.sh [out.png] [WIDTHxHEIGHT]     (default docs/screenshot.png, 800x600)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
size=${2:-800x600}
[ -x build/shooter ] || { echo "build/shooter is missing: run ./play.sh or ./test.sh first" >&2; exit 1; }

pids=()
cleanup() {
  # The game first, so that it never sees its X server vanish.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# shellcheck source=tools/private_xvfb.sh
source tools/private_xvfb.sh
start_private_xvfb "$size"
pids+=("$xvfb")

./build/shooter &
pids+=($!)
sleep 2  # the first pictures
# Held, not tapped: the game reads the keyboard once a frame.
xdotool keydown space keydown Down
sleep 1.5
xdotool keyup Down
sleep 0.5
mkdir -p "$(dirname "$out")"
xwd -root -silent | convert xwd:- "$out"
xdotool keyup space
echo "wrote $out ($size)"
