#!/usr/bin/env bash
# Usage: tools/bare-machine-test.sh [--bring FILE]... [--plays NAME] [COMMAND [ARG...]]
# Runs ./test.sh (or another of the project's scripts, e.g. ./windows.sh --test) as a new
# developer would on a bare Debian 12 machine. ./play.sh, which starts the game, gets a screen:
# a private Xvfb of this machine's, whose socket is bound into the tree; the script then waits
# for the game's window "Vollbild" to show its picture, keeps a screenshot, presses Escape
# through XTEST and wants the game to end with code 0. --plays NAME does the same for another
# command that ends in the game (the screenshot is then named after NAME, ./play.sh's "play"),
# and --bring copies a file of this machine's (a package, say) into /root/brought/ in the tree
# first. Each run is in a fresh copy of a
# minbase tree made by debootstrap from this machine's own apt mirror, on a clean clone of the
# committed HEAD, under chroot as root. The pristine tree is kept in a cache folder outside the
# repo and reused once complete (it has the .complete mark); each run works in its own copy,
# which is removed afterwards. Prints how long the run took. Needs root (or sudo).
set -euo pipefail

if ((EUID != 0)); then
  exec sudo -- "$0" "$@"
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
brought=()
play_name=""
while (($# > 0)); do
  case $1 in
    --bring) brought+=("$(realpath "$2")") && shift 2 ;;
    --plays) play_name=$2 && shift 2 ;;
    *) break ;;
  esac
done
command=("$@")
((${#command[@]} > 0)) || command=(./test.sh)
"$repo/tools/install-packages.sh" debootstrap git
[[ ${command[0]} == ./play.sh && -z $play_name ]] && play_name=play
playing=false
[[ -n $play_name ]] && playing=true
if $playing; then
  "$repo/tools/install-packages.sh" xvfb xdotool x11-apps imagemagick
fi
started=$SECONDS

# The first Debian mirror that apt is configured with, from either kind of sources file.
apt_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) { print $i; exit } }' \
      "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk 'tolower($1) == "uris:" && $2 ~ /^https?:/ { print $2; exit }' "$file"
  done
}
mirror=$(apt_mirror | grep -v -- '-security' | head -n 1 || true)
if [[ -z $mirror ]]; then
  echo "no Debian mirror found in /etc/apt/sources.list or /etc/apt/sources.list.d/" >&2
  exit 1
fi

# apt's proxy settings, for debootstrap here and for apt inside the tree.
proxy_conf=$(apt-config dump | grep -i '::proxy' || true)
http_proxy_setting=$(apt-config shell p Acquire::http::Proxy | sed -n "s/^p='\(.*\)'$/\1/p")
if [[ -n $http_proxy_setting && -z ${http_proxy:-} ]]; then
  export http_proxy=$http_proxy_setting
fi

# Unmounts whatever is mounted below a folder, deepest first: debootstrap stopped half way
# leaves its own mounts behind, and a test run leaves ours until it is cleaned up.
unmount_below() {
  local point
  awk -v below="$1/" 'index($2, below) == 1 { print $2 }' /proc/self/mounts | sort -r |
    while read -r point; do
      umount "$point" 2>/dev/null || umount -l "$point" || echo "could not unmount $point" >&2
    done
}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/shooter
pristine="$cache/bare-bookworm"
mkdir -p "$cache"
# One run at a time makes or copies the pristine tree.
exec 9>"$cache/bare-bookworm.lock"
flock 9
if [[ ! -f $pristine/.complete ]]; then
  echo "Making a bare Debian 12 tree from $mirror in $pristine"
  unmount_below "$pristine"
  rm -rf --one-file-system "$pristine"
  debootstrap --variant=minbase bookworm "$pristine" "$mirror" >"$cache/bare-debootstrap.log" ||
    {
      echo "debootstrap failed, see $cache/bare-debootstrap.log" >&2
      exit 1
    }
  touch "$pristine/.complete"
fi

run=$(mktemp -d "$cache/bare-run.XXXXXX")

# Kills what runs inside the tree; false when nothing did.
kill_tree_processes() {
  local process root found=1
  for process in /proc/[0-9]*; do
    root=$(readlink "$process/root" 2>/dev/null) || continue
    if [[ $root == "$run/tree" ]]; then
      kill -KILL "${process#/proc/}" 2>/dev/null || true
      found=0
    fi
  done
  return "$found"
}

# Ends what still runs inside the tree (again, for what a dying make had just started),
# unmounts and removes the copy. --one-file-system keeps rm out of anything that stayed
# mounted (the machine's own /dev above all).
clean_up() {
  if [[ -n ${xvfb:-} ]]; then kill "$xvfb" 2>/dev/null || true; fi
  for _ in {1..50}; do
    kill_tree_processes || break
    sleep 0.1
  done
  unmount_below "$run"
  rm -rf --one-file-system "$run"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

echo "Copying the bare tree to $run/tree"
cp -a "$pristine" "$run/tree"
exec 9>&-
rm "$run/tree/.complete"
tree="$run/tree"

cp -L /etc/resolv.conf "$tree/etc/resolv.conf"
# Certificate authorities this machine's network needs beyond Debian's own (a proxy that looks
# into TLS, say): ca-certificates adds them when apt installs it in the tree, for npm above all.
if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
  mkdir -p "$tree/usr/local/share/ca-certificates"
  cp -rL /usr/local/share/ca-certificates/. "$tree/usr/local/share/ca-certificates/"
fi
if [[ -n $proxy_conf ]]; then
  echo "$proxy_conf" >"$tree/etc/apt/apt.conf.d/01proxy"
fi

# Root may clone a repo that another user owns.
git=(git -c safe.directory='*')
commit=$("${git[@]}" -C "$repo" rev-parse HEAD)
"${git[@]}" clone --quiet --no-checkout "$repo" "$tree/root/shooter"
"${git[@]}" -C "$tree/root/shooter" checkout --quiet --detach "$commit"
echo "Testing commit $("${git[@]}" -C "$repo" log -1 --format='%h %s' "$commit")"
if ((${#brought[@]} > 0)); then
  mkdir -p "$tree/root/brought"
  cp "${brought[@]}" "$tree/root/brought/"
fi
if [[ -n $("${git[@]}" -C "$repo" status --porcelain --untracked-files=no) ]]; then
  echo "(changes not committed are not tested)"
fi

mount -t proc proc "$tree/proc"
mount --bind /dev "$tree/dev"
# Private, so that the mounts below it stay in the tree where / is shared (as under systemd).
mount --make-private "$tree/dev"
mount --bind /dev/pts "$tree/dev/pts"
mount -t tmpfs shm "$tree/dev/shm"

passed_env=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  LANG=C.UTF-8 TERM="${TERM:-dumb}")
for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
  if [[ -n ${!name:-} ]]; then passed_env+=("$name=${!name}"); fi
done

if $playing; then
  # The screen: a private Xvfb of this machine's, its socket seen inside the tree where X
  # clients look for it.
  # shellcheck source=tools/private_xvfb.sh
  source "$repo/tools/private_xvfb.sh"
  start_private_xvfb 800x600
  mkdir -p "$tree/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$tree/tmp/.X11-unix"
  passed_env+=("DISPLAY=$DISPLAY")
fi

# The share of the screen's pixels that are the game's navy background.
navy_share() {
  xwd -root -silent | convert xwd:- -fill black +opaque 'rgb(0,0,128)' \
    -fill white -opaque 'rgb(0,0,128)' -format '%[fx:mean]' info:
}

# While the command (./play.sh: installs, builds) starts the game: waits for its window and picture,
# keeps a screenshot beside the cache, and presses Escape. False when the game never showed.
# Under an emulator a pass takes long: the picture may come seconds after the window, and a key
# must be held for a second to be seen held.
play_and_press_escape() {
  local game=$1 window="" share=0 screenshot="$cache/bare-$play_name-screenshot.png"
  for _ in $(seq 1800); do # half an hour for apt and the build on a slow machine
    kill -0 "$game" 2>/dev/null || return 1
    window=$(xdotool search --onlyvisible --name '^Vollbild$' 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    sleep 1
  done
  [[ -n $window ]] || return 1
  for _ in $(seq 60); do
    share=$(navy_share)
    awk -v s="$share" 'BEGIN { exit !(s > 0.5) }' && break
    sleep 0.5
  done
  xwd -root -silent | convert xwd:- "$screenshot"
  echo "The window \"Vollbild\" is up, $(awk -v s="$share" 'BEGIN { printf "%.0f", s * 100 }') % of the screen navy (screenshot: $screenshot)"
  awk -v s="$share" 'BEGIN { exit !(s > 0.5) }' || return 1
  xdotool keydown Escape
  sleep 1.5
  xdotool keyup Escape
}

# In the background, so that a stop signal to this script is handled at once; job control
# keeps the tests' own SIGINT from being ignored, as it would be in a background job without it.
set -m
echo "Running ${command[*]}"
env -i "${passed_env[@]}" chroot "$tree" /bin/bash -c 'cd /root/shooter && exec "$@"' bare \
  "${command[@]}" </dev/null &
game=$!
status=0
if $playing && ! play_and_press_escape "$game"; then
  echo "The game's window \"Vollbild\" did not show the game" >&2
  kill -TERM "$game" 2>/dev/null || true
  wait "$game" || true
  status=1
else
  wait "$game" || status=$?
fi

elapsed=$((SECONDS - started))
result="passed"
((status == 0)) || result="FAILED (exit code $status)"
printf 'Bare-machine %s %s in %dm %02ds\n' "${command[*]}" "$result" $((elapsed / 60)) \
  $((elapsed % 60))
exit "$status"
