# Sourced by the measurements that play the real game (pacing.sh, display_rates.sh), with the
# game's process id in $game: waits for its window, and ends it as a player does.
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
