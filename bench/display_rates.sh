#!/usr/bin/env bash
# Measures the game's pace on displays of other refresh rates: the real game on a private Xvfb
# screen of 800 × 600, with bench/refresh_probe.cpp making the screen report a rate and every
# present wait for that rate's next refresh (as a vsync driver does), and
# bench/present_stamp_probe.cpp stamping the presents. Per display it prints the pictures a
# second over the run and how far the player moved in a 1 s hold of Right, read from
# screenshots before and after (the player is a sprite of a colour found nowhere else).
# A display written RATE+MS has every pass MS milliseconds slower, as on a slow machine.
# Usage: bench/display_rates.sh [--keep DIR] [--binary FILE] [build, default build] [DISPLAY...]
#   displays default to: 60 75 120 144 60+10; --binary measures another shooter (an older build,
#   for a comparison) with the build's probes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
keep=""
binary=""
displays=()
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=$2; shift 2 ;;
    --binary) binary=$(realpath "$2"); shift 2 ;;
    -*) echo "display_rates.sh: unknown option $1" >&2; exit 2 ;;
    [0-9]*) displays+=("$1"); shift ;;
    *) build=$1; shift ;;
  esac
done
[ ${#displays[@]} -gt 0 ] || displays=(60 75 120 144 60+10)

[ -d Data ] || { echo "display_rates.sh: Data/ with the game's sprites is missing" >&2; exit 1; }
tools/install-packages.sh build-essential cmake libsdl2-dev xvfb xdotool x11-apps imagemagick
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target shooter present_stamp_probe refresh_probe >/dev/null
probes="$(realpath "$build/bench/libpresent_stamp_probe.so"):$(realpath "$build/bench/librefresh_probe.so")"
shooter=${binary:-$(realpath "$build/shooter")}

# shellcheck source=bench/game_window.sh
source bench/game_window.sh
start_game_screen

player_colour='rgb(40,220,60)'
mkdir -p "$work/game/Data"
cp Data/*.bmp "$work/game/Data/"
convert -size 12x10 "xc:$player_colour" -type TrueColor BMP3:"$work/game/Data/Dude.bmp"

# player_x: the left edge of the player on the screen now.
player_x() {
  xwd -root -silent | convert xwd:- -alpha off -fill black +opaque "$player_colour" \
    -format '%@' info: | sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/'
}

printf '%-10s %10s %10s\n' display "pictures/s" "Right 1 s"
for condition in "${displays[@]}"; do
  rate=${condition%%+*}
  slower=0
  [ "$condition" = "$rate" ] || slower=${condition#*+}
  log="$work/presents.$condition"
  (cd "$work/game" && SHOOTER_PRESENT_LOG="$log" SHOOTER_PROBE_RATE="$rate" \
    SHOOTER_PROBE_SLOWER_MS="$slower" LD_PRELOAD="$probes" exec "$shooter" >/dev/null) &
  game=$!
  wait_for_game_window
  sleep 1.5
  before=$(player_x)
  xdotool keydown Right
  sleep 1
  xdotool keyup Right
  sleep 0.5
  after=$(player_x)
  sleep 1
  end_game_with_escape
  # Pictures a second from one second after the first present to the last.
  pictures=$(awk 'NR == 1 { first = $1 }
    $1 - first >= 1e9 { if (!n++) from = $1; to = $1 }
    END { if (n < 2) exit 1; printf "%.1f", (n - 1) / ((to - from) / 1e9) }' "$log")
  printf '%-10s %10s %7s px\n' "$condition Hz" "$pictures" "$((after - before))"
  [ -z "$keep" ] || cp "$log" "$keep/presents.$condition"
done
