#!/bin/bash
# Installs, plays and removes the game with its Windows installer under Wine, as a player would:
#   SHOOTER_WINE_PREFIX=NEW_FOLDER \
#       tools/windows/wine-session.sh tests/windows/installer.sh build-windows
# Meant for a fresh Wine prefix (windows.sh gives it one), so that all that changes is the
# installer's doing. It checks that the installer shows the game's icon and then, twice, once
# into the default folder and once into one given with /D=, that
#   - the silent install (/S) ends with 0 and puts exactly shooter.exe, Data\ with the sprites
#     and Uninstall.exe into the folder, and nothing else anywhere but the shortcut;
#   - the Start menu of all users holds a shortcut "Shooter" whose target (read back from the
#     .lnk) is the installed shooter.exe and whose working folder is the install folder;
#   - the uninstall entry names the game, its version, its publisher, its icon, its size and
#     its uninstaller;
#   - the first time: the game started the way the shortcut starts it shows the navy playfield
#     with the player at (1, 2) and ends with 0 on Escape;
#   - the silent uninstall ends with 0 and leaves no file, folder, shortcut or registry key of
#     ours: the files below C:\ and the software keys of the machine and the user are as before
#     the install. Wine's own bookkeeping keys are left out, and so is the one thing NSIS's
#     uninstaller leaves by design: the copy of itself it runs from in the temp folder, so that
#     it can delete Uninstall.exe from the install folder.
set -euo pipefail

build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
: "${SHOOTER_WINE:?run me through tools/windows/wine-session.sh}" "${DISPLAY:?}" "${WINEPREFIX:?}"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/shooter-$version-win64.exe
drive_c=$WINEPREFIX/drive_c
start_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Shooter'

work=$(mktemp -d)
game_pid=
stop_all() {
    if [[ -n $game_pid ]]; then kill -9 "$game_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap stop_all EXIT

test_name=installer
player_sprite=$work/Dude.bmp
cp "$repo/Data/Dude.bmp" "$player_sprite"
# shellcheck source=tests/windows/game_checks.sh
source "$here/game_checks.sh"

# The Linux path of a path on drive C:.
unix_path() {
    local path=${1#[Cc]:\\}
    echo "$drive_c/${path//\\//}"
}

# Every file and folder below C:\, as paths relative to it.
files_now() {
    (cd "$drive_c" && find . | sort)
}

# The software keys of the machine and of the user, as one text, without Wine's own.
registry_now() {
    local hive
    for hive in HKLM HKCU; do
        "$SHOOTER_WINE" reg export "$hive\\Software" "$work/export.reg" /y >/dev/null 2>&1
        iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' |
            awk '/^\[/ { wine = /^\[HKEY_[A-Z_]+\\Software\\Wine[]\\]/ } !wine'
    done
}

# The value of $2 in registry key $1, as `reg query` prints it: "TYPE VALUE"; nothing when the
# value is not there.
registry_value() {
    { "$SHOOTER_WINE" reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
        sed -n "s/^ *$2 *\(REG_[A-Z]*\) *\(.*\)\$/\1 \2/p"
}

# Whether an NSIS uninstaller of this prefix still runs (from its copy in the temp folder).
uninstaller_running() {
    local pid
    for pid in $(pgrep -f '\\Un\.exe /S _\?=' || true); do
        tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            return 0
    done
    return 1
}
uninstaller_done() {
    ! uninstaller_running
}

# Installs with the switches after $1 into Windows folder $1, checks the install, plays the
# game when $play is true, uninstalls and checks that nothing is left.
install_play_and_remove() {
    local folder=$1
    shift
    files_now > "$work/files-before"
    registry_now > "$work/registry-before"

    # Through cmd, which hands the command line on as written: NSIS takes everything after /D=
    # as the folder, spaces and all, and no quotes, which Wine would put around it. Started in
    # the installer's folder, cmd finds it there by its name alone.
    local switches="/S${*:+ $*}" status=0
    (cd "$(dirname "$installer")" &&
        "$SHOOTER_WINE" cmd /c "$(basename "$installer") $switches") || status=$?
    ((status == 0)) || fail "the silent install ($switches) ended with $status"
    pass "the silent install ($switches) ends with 0"

    local unix_folder
    unix_folder=$(unix_path "$folder")
    local expected=(./Data ./Data/Dude.bmp ./Data/blaster.bmp ./Data/monster1.bmp
                    ./Uninstall.exe ./shooter.exe)
    local installed
    installed=$(cd "$unix_folder" 2>/dev/null && find . -mindepth 1 | sort) ||
        fail "no folder $folder"
    [[ $installed == "$(printf '%s\n' "${expected[@]}")" ]] ||
        fail "$folder holds ${installed//$'\n'/ }"
    local sprite
    for sprite in "$repo"/Data/*.bmp; do
        cmp -s "$sprite" "$unix_folder/Data/${sprite##*/}" || fail "Data\\${sprite##*/} differs"
    done
    local shortcut="$start_menu\\Shooter.lnk"
    local added
    added=$(comm -13 "$work/files-before" <(files_now) | grep -vF "./${unix_folder#"$drive_c"/}" |
            grep -vxF "./$(unix_path "$shortcut" | sed "s|^$drive_c/||")" || true)
    [[ -z $added ]] || fail "the install also made ${added//$'\n'/ }"
    pass "$folder holds shooter.exe, the sprites and Uninstall.exe, and nothing else was added"

    local link
    link=$("$here/read_shortcut.py" "$(unix_path "$shortcut")") || fail "no shortcut: $link"
    local target working_folder
    target=$(sed -n 's/^target: //p' <<< "$link")
    working_folder=$(sed -n 's/^working folder: //p' <<< "$link")
    [[ $target == "$folder\\shooter.exe" && $working_folder == "$folder" ]] ||
        fail "the shortcut says: $link"
    pass "the shortcut Shooter starts $target in $working_folder"

    local name expected_value
    for name in DisplayName DisplayVersion Publisher DisplayIcon UninstallString; do
        case $name in
            DisplayName) expected_value="REG_SZ Shooter" ;;
            DisplayVersion) expected_value="REG_SZ $version" ;;
            Publisher) expected_value="REG_SZ Shooter maintainers" ;;
            DisplayIcon) expected_value="REG_SZ $folder\\shooter.exe,0" ;;
            UninstallString) expected_value="REG_SZ \"$folder\\Uninstall.exe\"" ;;
        esac
        [[ $(registry_value "$uninstall_key" "$name") == "$expected_value" ]] ||
            fail "uninstall entry $name is '$(registry_value "$uninstall_key" "$name")'," \
                 "not '$expected_value'"
    done
    # The size in KiB, which NSIS adds up from the files it installs: the game and its sprites.
    local size files_size
    size=$(registry_value "$uninstall_key" EstimatedSize | sed -n 's/^REG_DWORD //p')
    [[ -n $size ]] || fail "the uninstall entry has no EstimatedSize"
    size=$((size))
    files_size=$(( ($(stat -c %s "$unix_folder/shooter.exe" "$unix_folder"/Data/*.bmp |
                      paste -sd+)) / 1024 ))
    ((size >= files_size && size <= files_size + 8)) ||
        fail "uninstall entry EstimatedSize is $size KiB; the files have $files_size KiB"
    pass "the uninstall entry names Shooter $version, its publisher, icon, $size KiB, uninstaller"

    if $play; then
        # As Windows starts a shortcut: its target, with its arguments, in its working folder.
        local arguments
        read -r -a arguments <<< "$(sed -n 's/^arguments: //p' <<< "$link")"
        (cd "$(unix_path "$working_folder")" && exec "$SHOOTER_WINE" "$target" "${arguments[@]}") &
        game_pid=$!
        # The game's first start in a fresh prefix once took over 30 s to show its window, on a
        # machine busy with other builds.
        focus_game_window 90
        wait_for 10 shows_player_at start 1 || fail "start picture: $(player_in start)"
        pass "started as the shortcut starts it, the game shows the navy playfield with the" \
             "player at (1, 2)"
        check_escape_ends_game "$game_pid"
        game_pid=
    fi

    status=0
    "$SHOOTER_WINE" "$folder\\Uninstall.exe" /S || status=$?
    ((status == 0)) || fail "the silent uninstall ended with $status"
    # The uninstaller hands over to its copy in the temp folder and returns at once.
    wait_for 60 uninstaller_done ||
        fail "the uninstaller still runs after 60 s"
    local left
    left=$(comm -13 "$work/files-before" <(files_now) |
           grep -vE '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp(/Un\.exe)?$' || true)
    [[ -z $left ]] || fail "the uninstall left ${left//$'\n'/ }"
    comm -23 "$work/files-before" <(files_now) > "$work/files-lost"
    [[ ! -s $work/files-lost ]] || fail "the uninstall removed $(paste -sd' ' "$work/files-lost")"
    diff "$work/registry-before" <(registry_now) > "$work/registry-diff" ||
        fail "the registry differs after the uninstall: $(cat "$work/registry-diff")"
    pass "the silent uninstall leaves no file, folder, shortcut or registry key of ours"
}

/usr/bin/python3 "$here/check_resources.py" --same-icon "$installer" "$build/shooter.exe" \
    >/dev/null ||
    fail "the installer's icon is not the game's"
pass "the installer shows the game's icon"

play=true
install_play_and_remove 'C:\Program Files\Shooter'
play=false
install_play_and_remove 'C:\Space Shooter' '/D=C:\Space Shooter'
all_passed
