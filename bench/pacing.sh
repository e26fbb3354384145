#!/usr/bin/env bash
# Measures the game's frame pacing as a player's eye sees it: runs the real game on a private
# Xvfb screen of 800 × 600 for about 10 s of play, with the arrow keys held and released in turn,
# while a probe loaded with LD_PRELOAD (bench/present_stamp_probe.cpp) stamps every
# SDL_RenderPresent with the monotonic clock. Per run it prints the median, p1, p99, minimum and
# maximum of the intervals between presents and how many were under half a refresh period
# (8.33 ms at the 60 Hz the game assumes when the screen reports no rate, as Xvfb does), and
# the beats of 1/60 s that passed without a new picture (an interval of two beats skips one).
# Last it prints how late this machine wakes a 15 ms sleep (bench/sleep_jitter.cpp): the floor
# under the intervals' tail, which no pacer can beat.
# Usage: bench/pacing.sh [--runs N] [--busy N] [--seconds S] [--keep DIR] [--binary FILE]
#                        [build, default build]
#   --busy N  keeps N busy loops (sh -c 'while :; do :; done') running beside the game;
#   --keep DIR  keeps each run's stamps ("began ended" in ns, one present a line) in DIR;
#   --binary FILE  measures another shooter (an older build, for a comparison).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=1
busy=0
play_seconds=10
build=build
keep=""
binary=""
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --busy) busy=$2; shift 2 ;;
    --seconds) play_seconds=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --binary) binary=$(realpath "$2"); shift 2 ;;
    -*) echo "pacing.sh: unknown option $1" >&2; exit 2 ;;
    *) build=$1; shift ;;
  esac
done

[ -d Data ] || { echo "pacing.sh: Data/ with the game's sprites is missing" >&2; exit 1; }
tools/install-packages.sh build-essential cmake libsdl2-dev xvfb xdotool
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target shooter present_stamp_probe sleep_jitter >/dev/null
probe=$(realpath "$build/bench/libpresent_stamp_probe.so")
shooter=${binary:-$build/shooter}

# shellcheck source=bench/game_window.sh
source bench/game_window.sh
start_game_screen

for _ in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  loops+=($!)
done

# play: holds each arrow for a while and lets it go, until the play time is over.
play() {
  local until=$((SECONDS + play_seconds)) key
  while [ "$SECONDS" -lt "$until" ]; do
    for key in Right Down Left Up; do
      xdotool keydown "$key"
      sleep 0.7
      xdotool keyup "$key"
      sleep 0.3
      [ "$SECONDS" -lt "$until" ] || break
    done
  done
}

printf '%-6s %8s %8s %8s %8s %8s %8s %12s %8s\n' run presents median p1 p99 min max "under half" \
  skipped
for run in $(seq "$runs"); do
  log="$work/presents.$run"
  SHOOTER_PRESENT_LOG="$log" LD_PRELOAD="$probe" "$shooter" >/dev/null &
  game=$!
  wait_for_game_window
  play
  end_game_with_escape
  # Intervals between the beginnings of presents, from half a second after the first present
  # (the start-up's black picture and the first passes) to the last; ranks are nearest-rank.
  awk -v run="$run" '
    function rank(q) { r = int(q * n); if (r < q * n) r++; return interval[r < 1 ? 1 : r] }
    NR == 1 { first = $1 }
    { began[NR] = $1 }
    END {
      n = 0
      for (i = 2; i <= NR; i++)
        if (began[i - 1] - first >= 500000000) interval[++n] = (began[i] - began[i - 1]) / 1e6
      if (n == 0) { print "pacing.sh: no presents were stamped" > "/dev/stderr"; exit 1 }
      for (i = 2; i <= n; i++) {  # insertion sort of a few hundred values
        v = interval[i]
        for (j = i - 1; j >= 1 && interval[j] > v; j--) interval[j + 1] = interval[j]
        interval[j + 1] = v
      }
      under = 0
      skipped = 0
      for (i = 1; i <= n; i++) {
        if (interval[i] < 1000 / 60 / 2) under++
        beats = int(interval[i] / (1000 / 60) + 0.5)
        if (beats > 1) skipped += beats - 1
      }
      printf "%-6s %8d %8.2f %8.2f %8.2f %8.2f %8.2f %12d %8s\n", run, NR, rank(0.5), rank(0.01),
             rank(0.99), interval[1], interval[n], under,
             sprintf("%d (%.1f %%)", skipped, 100 * skipped / (n + skipped))
    }' "$log"
  [ -z "$keep" ] || cp "$log" "$keep/presents.$run"
done
"$build/bench/sleep_jitter"
