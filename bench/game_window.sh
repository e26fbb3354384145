# shellcheck shell=bash
# Sourced by the measurements that play the real game (pacing.sh, display_rates.sh), with the
# game's process id in $game: gives it a screen, waits for its window, and ends it as a player
# does.
# shellcheck source=tools/private_xvfb.sh
source tools/private_xvfb.sh
xvfb=""
game=""
loops=()  # processes of the caller's that the clean-up ends too
work=""

# start_game_screen: a private 800 × 600 Xvfb, a work folder in $work, and a clean-up at exit
# that ends the game, the caller's $loops and the server and removes $work. X11 only: were the
# server to fail meanwhile, SDL would try its other video drivers and show no window at all,
# which would measure nothing.
start_game_screen() {
  work=$(mktemp -d)
  trap clean_up_game_screen EXIT
  start_private_xvfb 800x600
  export SDL_VIDEODRIVER=x11
}
clean_up_game_screen() {
  if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi
  for loop in "${loops[@]}"; do kill "$loop" 2>/dev/null || true; done
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
# wait_for_game_window: until the window "Vollbild" shows; fails when the game ends first.
wait_for_game_window() {
  for _ in $(seq 400); do
    xdotool search --onlyvisible --name '^Vollbild$' >/dev/null 2>&1 && return 0
    kill -0 "$game" 2>/dev/null || { echo "$(basename "$0"): the game ended before its window showed" >&2; exit 1; }
    sleep 0.05
  done
}
# end_game_with_escape: Escape held for a few frames, then waits for the game's exit code 0.
end_game_with_escape() {
  xdotool keydown Escape
  sleep 0.2
  xdotool keyup Escape
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
  wait "$game" || { echo "$(basename "$0"): the game exited with $?" >&2; exit 1; }
  game=""
}
