# shellcheck shell=bash
# What the Windows tests that play the game under Wine share; sourced by them, not run. Before
# sourcing, a test sets $test_name (how its lines start), $work (its scratch folder) and
# $player_sprite (the Dude.bmp the game it starts reads).
: "${test_name:?}" "${work:?}" "${player_sprite:?}"
check_screen=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check_screen.py

# Each check that holds is counted; the first that fails ends the test.
passed=0
pass() {
    echo "$test_name test: $*"
    passed=$((passed + 1))
}
fail() {
    echo "$test_name test: $*" >&2
    echo "$test_name: $passed passed, 1 failed"
    exit 1
}
all_passed() {
    echo "$test_name: $passed passed, 0 failed"
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Keys are held with keydown/keyup: a press and release at once may fall between two keyboard
# snapshots and never be seen.
hold_key() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

screenshot() {
    xwd -root -silent > "$work/$1.xwd"
}

# "player at X Y" for the player found on row 2 of a screenshot, or what is wrong with it.
player_in() {
    "$check_screen" "$work/$1.xwd" "$player_sprite" 2 2>&1
}

# Takes screenshot $1 and succeeds when it shows the player on row 2 at x = $2.
shows_player_at() {
    screenshot "$1"
    [[ $(player_in "$1") == "player at $2 2" ]]
}

window_named() {
    xdotool search --onlyvisible --name "$1" | head -n 1 | grep .
}

# Finds the window named $1 and gives it the X focus; leaves its id in $focused_window. Wine
# may replace a new window's X window while it sets up its picture, so the window found can be
# gone a moment later (xdotool then fails with BadWindow): the caller tries again.
focus_window_named() {
    local window
    window=$(window_named "$1") || return 1
    timeout 5 xdotool windowfocus --sync "$window" || return 1
    focused_window=$window
}

# Waits up to $1 seconds (30 by default) for the game's window and gives it the X focus, as a
# window manager would; leaves the window's id in $game_window.
focus_game_window() {
    local seconds=${1:-30}
    wait_for "$seconds" focus_window_named '^Vollbild$' ||
        fail "no window \"Vollbild\" appeared and took the focus within $seconds s"
    # shellcheck disable=SC2034 # read by the tests that source this file
    game_window=$focused_window
}

# Holds Escape and checks that the game of process $1 ends with exit code 0.
check_escape_ends_game() {
    hold_key Escape 0.3
    wait_for 20 bash -c "! kill -0 $1" || fail "the game still runs 20 s after Escape"
    local status=0
    wait "$1" || status=$?
    ((status == 0)) || fail "the game exited with $status after Escape"
    pass "Escape ends the game with exit code 0"
}
