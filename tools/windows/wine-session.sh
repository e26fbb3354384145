#!/bin/bash
# Runs one command (and all it starts) against Wine the way the Windows tests need it:
#   - a private Xvfb screen of 800 × 600 × 24, the game's own mode, so that full screen needs no
#     scaling and a screenshot shows the game's pixels as drawn;
#   - Debian's wine64 with a prefix kept in the cache next to SDL2 (made on first use: it is
#     about 700 MB and takes a while to set up), or the one named by $SHOOTER_WINE_PREFIX, made
#     there when it does not exist yet (a test that needs a fresh prefix names a new folder);
#   - a wineserver of its own that stays up for the whole command, so that each of the many
#     short wine starts of a test run is quick.
# Sessions on one prefix take turns (a lock), because ending one stops every Wine program of the
# prefix. Everything started here is stopped on the way out, also when the command fails.
# The command finds the Wine binary in $SHOOTER_WINE and the screen in $DISPLAY.
set -euo pipefail

cache=${XDG_CACHE_HOME:-$HOME/.cache}/shooter
mkdir -p "$cache"

SHOOTER_WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export SHOOTER_WINE
export WINEPREFIX=${SHOOTER_WINE_PREFIX:-$cache/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or browser engine: they would ask to be downloaded, and no test needs them. No menu
# builder either: it would copy the Start-menu shortcuts a test makes into this machine's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9

# shellcheck source=tools/private_xvfb.sh
source "$(dirname "$0")/../private_xvfb.sh"
xvfb=
stop_all() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
}
trap stop_all EXIT

start_private_xvfb 800x600

if [[ ! -f $WINEPREFIX/system.reg ]]; then
    "$SHOOTER_WINE" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
fi
"$wineserver" -p
# Wine's own background services start with the first program and inherit its output. Started
# here, they hold /dev/null open, not the pipe of a test runner that would wait for it to close.
"$SHOOTER_WINE" cmd /c exit </dev/null >/dev/null 2>&1

"$@"
