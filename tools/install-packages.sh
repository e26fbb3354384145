#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet.
set -euo pipefail
missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
# --no-remove: apt stops rather than remove a package to make room, which another
# architecture's -dev package (libsdl2-dev:arm64 beside libsdl2-dev) can otherwise ask for.
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends --no-remove \
  "${missing[@]}"
