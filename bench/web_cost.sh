#!/usr/bin/env bash
# What the browser build costs beside the least a browser must do for the same scene: a built
# game folder (default build-web) and the floor page (bench/web/floor/: a navy clear, 23 drifting
# 32 × 32 sprites and the four status texts drawn on a 2D canvas of exactly the device pixels it
# covers, no game code) are played one after the other, each loaded anew for every figure, on a
# phone held sideways (844 × 390 CSS px, 3 device px to the px) and a tablet (1024 × 768, 2), with
# Space and Down held so that shots, monsters and the player move.
# Per page and device it prints:
#   CPU s/s      (Chromium) processor seconds of all the browser's processes per second of play;
#                page/floor is the game's over the floor's: what the game costs above the floor.
#   frames/s N×  animation frames a second (requestAnimationFrame callbacks counted in the page),
#                in Chromium with the page's main thread slowed 1, 4 and 6 times (a slow phone):
#                where the game falls below the floor, its own work is what the phone cannot
#                keep up with. Firefox and WebKit: 1× only.
#   load         the machine's 1-minute load average at each figure: figures taken under load
#                are worth less, as is every figure on a machine shared with a build.
# A figure marked "(game ended)" had the game run out of its 50 shots (one each 15 passes) before
# the end: its --seconds were too many.
# And for the game at tablet size how many game pixels the player walked with Right held 1 s
# (4 a pass: 240 at 60 passes a second). WebKit runs in a real window on a private Xvfb screen,
# at whole device pixel ratios only; every table says the window each page actually had.
# Usage: bench/web_cost.sh [--engines chromium,firefox,webkit] [--seconds N] [--runs N]
#                          [--devices phone,tablet] [FOLDER]
# Chromium by default; it needs the browsers that ./web.sh --test installs, and installs nothing
# but tests/web's npm modules.
set -euo pipefail

usage() {
  echo "usage: $0 [--engines chromium,firefox,webkit] [--seconds N] [--runs N]" \
    "[--devices phone,tablet] [FOLDER]" >&2
  exit 2
}

engines=chromium
seconds=4
runs=1
devices=phone,tablet
folder=""
while (($#)); do
  case $1 in
    --engines | --seconds | --runs | --devices)
      (($# >= 2)) || usage
      case $1 in
        --engines) engines=$2 ;;
        --seconds) seconds=$2 ;;
        --runs) runs=$2 ;;
        --devices) devices=$2 ;;
      esac
      shift 2 ;;
    -*) usage ;;
    *)
      (($# == 1)) || usage
      folder=$1
      shift ;;
  esac
done
# What each engine runs on (tests/web/browsers.mjs): Firefox and WebKit show real windows on a
# private Xvfb screen.
declare -A needs=([chromium]="chromium" [firefox]="firefox-esr Xvfb"
  [webkit]="WebKitWebDriver Xvfb")
IFS=, read -ra engine_list <<<"$engines"
for engine in "${engine_list[@]}"; do
  [ -n "${needs[$engine]+set}" ] || usage
  for program in ${needs[$engine]}; do
    command -v "$program" >/dev/null || {
      echo "web_cost.sh: $program is missing (./web.sh --test installs the browsers)" >&2
      exit 1
    }
  done
done
# A folder named is taken from where the caller stands; the default is the repo's own build.
[ -n "$folder" ] || folder=$(dirname "$0")/../build-web
[ -f "$folder/index.html" ] || {
  echo "web_cost.sh: no built page in $folder (./web.sh makes one)" >&2
  exit 1
}
folder=$(realpath "$folder")
cd "$(dirname "$0")/.."

[ -d tests/web/node_modules ] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

for engine in "${engine_list[@]}"; do
  SHOOTER_BROWSER=$engine node bench/web/web-cost.mjs --seconds "$seconds" --runs "$runs" \
    --devices "$devices" "$folder"
done
