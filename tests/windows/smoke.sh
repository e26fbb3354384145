#!/bin/bash
# Plays the packed Windows game for a few seconds under Wine, as a player would see it:
#   tools/windows/wine-session.sh tests/windows/smoke.sh build-windows
# Unpacks build-windows/shooter-windows.zip into a folder of its own, starts shooter.exe there
# and checks that
#   - the window "Vollbild" appears and shows the navy playfield with the player at (1, 2);
#   - while another window has the focus the game presents nothing (the picture stands still);
#   - brought back to the front (as Alt+Tab would), it shows the whole picture again and the
#     arrow keys move the player;
#   - Escape, held for a few frames, ends the game with exit code 0.
# There is no window manager: the script gives the X focus itself, where a manager would.
set -euo pipefail

build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
: "${SHOOTER_WINE:?run me through tools/windows/wine-session.sh}" "${DISPLAY:?}"

work=$(mktemp -d)
game_pid=
other_pid=
stop_all() {
    if [[ -n $game_pid ]]; then kill -9 "$game_pid" 2>/dev/null || true; fi
    if [[ -n $other_pid ]]; then kill "$other_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap stop_all EXIT

test_name=smoke
player_sprite=$work/game/Data/Dude.bmp
# shellcheck source=tests/windows/game_checks.sh
source "$here/game_checks.sh"

unzip -q "$build/shooter-windows.zip" -d "$work/game"
(cd "$work/game" && exec "$SHOOTER_WINE" shooter.exe) &
game_pid=$!

focus_game_window 30
wait_for 10 shows_player_at start 1 || fail "start picture: $(player_in start)"
pass "window Vollbild shows the navy playfield with the player at (1, 2)"

xlogo -geometry 200x200+300+200 &
other_pid=$!
wait_for 10 focus_window_named '^xlogo$' || fail "the other window did not appear and take the focus"
sleep 1
screenshot away1
sleep 0.5
screenshot away2
cmp -s "$work/away1.xwd" "$work/away2.xwd" ||
    fail "the picture still changes while another window has the focus"
pass "in the background the game presents nothing"

# What a window manager does on Alt+Tab: raise the window and give it the X focus, then (as
# Windows' task switcher does) restore it and bring it to the front. The focus goes first:
# Wine, seeing it elsewhere after the restore, would send the game straight back.
xdotool windowraise "$game_window"
wait_for 10 focus_window_named '^Vollbild$' || fail "the game's window did not take the focus back"
game_window=$focused_window
"$SHOOTER_WINE" "$build/tests/windows/switch_to_window.exe" Vollbild ||
    fail "could not bring the game back to the front"
wait_for 10 shows_player_at back 1 || fail "picture after coming back: $(player_in back)"
hold_key Right 0.5
screenshot moved
moved=$(player_in moved)
[[ $moved == "player at "* && $moved != "player at 1 2" ]] ||
    fail "after coming back Right did not move the player: $moved"
pass "back in front the picture is whole again and Right moves the player ($moved)"

check_escape_ends_game "$game_pid"
game_pid=
all_passed
