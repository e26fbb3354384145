#!/usr/bin/env bash
# Usage: tests/linux/start-installed.sh DEB [EMULATOR]
# Run inside a bare Debian 12 tree (linux.sh --test, through tools/bare-machine-test.sh): installs
# the package with apt-get as a player would, then starts the game the way a desktop's menu does:
# the program the entry's Exec names, in the folder its Path names. A package of another
# architecture comes in through multiarch, and its game runs under EMULATOR (qemu-user), with
# that architecture's libraries found below / as on its own machine. Ends as the game ends.
set -euo pipefail
deb=$1
emulator=${2:-}
export DEBIAN_FRONTEND=noninteractive

arch=$(dpkg-deb --field "$deb" Architecture)
if [[ $arch != "$(dpkg --print-architecture)" ]]; then
  [[ -n $emulator ]] || { echo "a package for $arch needs an emulator" >&2; exit 2; }
  dpkg --add-architecture "$arch"
fi
apt-get update -qq
apt-get install -y -qq "$deb" >/dev/null
echo "Installed $(dpkg-query -W -f='${Package}:${Architecture} ${Version}' shooter)"

entries=(/usr/share/applications/*.desktop)
((${#entries[@]} == 1)) || { echo "not one menu entry: ${entries[*]}" >&2; exit 1; }
value() { sed -n "s/^$1=//p" "${entries[0]}"; }
program=$(value Exec)
folder=$(value Path)
# The package's entry names the program alone, by a path that needs no quoting; anything else
# would need the whole of the entry's quoting rules here.
if [[ ! $program =~ ^/[^[:space:]\"\'\\%\`$]+$ ]]; then
  echo "Exec is not the path of a program alone: $program" >&2
  exit 1
fi
cd "$folder"
echo "Starting $program in $folder${emulator:+ under $(basename "$emulator")}"
if [[ -n $emulator ]]; then
  exec "$emulator" -L / "$program"
fi
exec "$program"
