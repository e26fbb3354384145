#!/usr/bin/env bash
# Measures how late a key reaches the screen, as a player feels it: the real game on a private
# Xvfb screen of 800 × 600, Right pressed through XTEST at random moments (bench/key_presser.cpp,
# held 50 ms each, 150 to 350 ms apart), every keyboard snapshot the game takes noted
# (bench/key_state_probe.cpp) and every present stamped (bench/present_stamp_probe.cpp). On a
# display written as a rate, bench/refresh_probe.cpp stands in for a vsync display of that rate:
# each present returns at the next refresh of a fixed grid, which is when its picture shows;
# "xvfb" leaves the presents to Xvfb's own driver.
# For each press: from the moment the X server had taken it to the return of the first present
# after the first snapshot that saw it: key to screen. Against it the limit: from the press to
# the first refresh that showed a picture at least 1 ms (one quick pass) after it. Per display
# it prints the mean, median, p95 and maximum of both in ms, the ratio of the means, the
# pictures a second and the beats of 1/60 s that passed without a new picture.
# Usage: bench/latency.sh [--presses N] [--keep DIR] [--binary FILE] [build, default build]
#                         [DISPLAY...]
#   displays default to: 60 144; --binary measures another shooter (an older build, for a
#   comparison) with the build's probes; --keep DIR keeps each display's logs in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
keep=""
binary=""
presses=80
displays=()
while [ $# -gt 0 ]; do
  case $1 in
    --presses) presses=$2; shift 2 ;;
    --keep) keep=$2; mkdir -p "$keep"; shift 2 ;;
    --binary) binary=$(realpath "$2"); shift 2 ;;
    -*) echo "latency.sh: unknown option $1" >&2; exit 2 ;;
    [0-9]* | xvfb) displays+=("$1"); shift ;;
    *) build=$1; shift ;;
  esac
done
[ ${#displays[@]} -gt 0 ] || displays=(60 144)

[ -d Data ] || { echo "latency.sh: Data/ with the game's sprites is missing" >&2; exit 1; }
tools/install-packages.sh build-essential cmake libsdl2-dev xvfb xdotool libx11-dev libxtst-dev
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target shooter present_stamp_probe refresh_probe key_state_probe \
  key_presser >/dev/null
probes=""
for probe in present_stamp_probe refresh_probe key_state_probe; do
  probes+="${probes:+:}$(realpath "$build/bench/lib$probe.so")"
done
shooter=${binary:-$(realpath "$build/shooter")}

# shellcheck source=bench/game_window.sh
source bench/game_window.sh
start_game_screen

printf '%-8s %28s %28s %7s %10s %8s\n' "" "key to screen, ms" "limit, ms" "" "" "beats"
printf '%-8s %6s %6s %6s %6s %7s %6s %6s %6s %7s %10s %8s\n' display mean median p95 max \
  mean median p95 max ratio "pictures/s" skipped
for display in "${displays[@]}"; do
  rate=0
  [ "$display" = xvfb ] || rate=$display
  run="$work/$display"
  mkdir -p "$run"
  SHOOTER_PRESENT_LOG="$run/presents" SHOOTER_KEY_STATE_LOG="$run/snapshots" \
    SHOOTER_PROBE_RATE="$rate" LD_PRELOAD="$probes" "$shooter" >/dev/null &
  game=$!
  wait_for_game_window
  sleep 1
  "$build/bench/key_presser" "$presses" 50 150 350 >"$run/presses"
  end_game_with_escape
  awk -v display="$display" '
    function sorted(values, n, out,   i, j, v) {
      for (i = 1; i <= n; i++) out[i] = values[i]
      for (i = 2; i <= n; i++) {
        v = out[i]
        for (j = i - 1; j >= 1 && out[j] > v; j--) out[j + 1] = out[j]
        out[j + 1] = v
      }
    }
    function rank(values, n, q,   r) { r = int(q * n); if (r < q * n) r++; return values[r < 1 ? 1 : r] }
    function summary(values, n,   s, i, total) {
      sorted(values, n, s)
      for (i = 1; i <= n; i++) total += values[i]
      mean = total / n
      return sprintf("%6.1f %6.1f %6.1f %6.1f", mean, rank(s, n, 0.5), rank(s, n, 0.95), s[n])
    }
    FILENAME ~ /presses$/ { pressed[++presses] = $1; released[presses] = $2; next }
    FILENAME ~ /snapshots$/ { snapAt[++snaps] = $1; snapHeld[snaps] = $2; next }
    { began[++pictures] = $1; shown[pictures] = $2 }
    END {
      n = 0; s = 1; p = 1; q = 1
      for (i = 1; i <= presses; i++) {
        from = i > 1 ? released[i - 1] : 0
        # The first snapshot that saw Right held after one that saw it released.
        while (s <= snaps && (snapAt[s] < from || !snapHeld[s] || (s > 1 && snapHeld[s - 1]))) s++
        if (s > snaps) break
        while (p <= pictures && began[p] < snapAt[s]) p++
        while (q <= pictures && shown[q] < pressed[i] + 1e6) q++
        if (p > pictures || q > pictures) break
        latency[++n] = (shown[p] - pressed[i]) / 1e6
        limit[n] = (shown[q] - pressed[i]) / 1e6
      }
      if (n < presses) { printf "latency.sh: only %d of %d presses were seen and shown\n", n, presses > "/dev/stderr"; exit 1 }
      line = summary(latency, n); ours = mean
      line = line " " summary(limit, n)
      # Pictures and skipped beats from the first press to the last picture.
      first = 0; skipped = 0
      for (i = 1; i <= pictures; i++) {
        if (shown[i] < pressed[1]) continue
        if (!first) { first = shown[i]; count = 0; last = shown[i]; continue }
        count++
        gap = int((shown[i] - last) / (1e9 / 60) + 0.5)
        if (gap > 1) skipped += gap - 1
        last = shown[i]
      }
      printf "%-8s %s %7.2f %10.1f %8d\n", display, line, ours / mean, count / ((last - first) / 1e9), skipped
    }' "$run/presses" "$run/snapshots" "$run/presents"
  [ -z "$keep" ] || cp -r "$run" "$keep/"
done
