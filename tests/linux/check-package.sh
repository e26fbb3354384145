#!/usr/bin/env bash
# Usage: tests/linux/check-package.sh DEB
# Checks one of linux.sh's packages as Debian and the software centres see it: lintian with no
# error and no warning (every tag it finds is printed; an override only in
# packaging/linux/lintian-overrides, each with its reason), the game in /usr/games built for the
# package's architecture, the licence and changelog where Debian keeps them, and the menu entry,
# the AppStream metadata and the manual page each passing its own validator.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
name=$(basename "$deb")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $name: $*" >&2
  exit 1
}

# As root lintian says so first, and checks all the same. (With --show-overrides it would also
# fail on the tags the package overrides, so those are listed from the package's own file.)
status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1 || status=$?
echo "lintian $name:"
grep -v 'running with root privileges' "$work/lintian" || echo "(no tags)"
((status == 0)) || fail "lintian found errors or warnings"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
overrides=$root/usr/share/lintian/overrides/shooter
if [[ -f $overrides ]]; then
  grep -v '^#' "$overrides" | sed 's/^/overridden, with its reason in the package: /'
fi
for file in usr/games/shooter usr/share/shooter/Data/{Dude,monster1,blaster}.bmp \
  usr/share/icons/hicolor/{32x32,64x64,128x128}/apps/shooter.png \
  usr/share/man/man6/shooter.6.gz usr/share/doc/shooter/{copyright,changelog.Debian.gz}; do
  [[ -f $root/$file ]] || fail "the package lacks /$file"
done

# The program is built for the package's architecture.
arch=$(dpkg-deb --field "$deb" Architecture)
case $arch in
  amd64) machine="x86-64" ;;
  arm64) machine="ARM aarch64" ;;
  *) fail "no check for architecture $arch" ;;
esac
described=$(file -b "$root/usr/games/shooter")
[[ $described == *"$machine"* ]] || fail "/usr/games/shooter of $arch is: $described"

# The licence of the code and of the sprites, in Debian's machine-readable form.
copyright=$root/usr/share/doc/shooter/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$copyright" || fail "copyright is not in the machine-readable format"
for files in '\*' 'Data/\*'; do
  grep -A2 -x "Files: $files" "$copyright" | grep -qx 'License: MIT' ||
    fail "copyright names no licence for Files: $files"
done

# One menu entry and one metadata file, both named after the game's id.
# The one file a pattern matches.
only_file() {
  local files=("$@")
  if ((${#files[@]} != 1)) || [[ ! -f ${files[0]} ]]; then fail "not one file but: ${files[*]}"; fi
  echo "${files[0]}"
}
entry=$(only_file "$root"/usr/share/applications/*.desktop)
metainfo=$(only_file "$root"/usr/share/metainfo/*.metainfo.xml)
id=$(basename "$metainfo" .metainfo.xml)
[[ $(basename "$entry") == "$id.desktop" ]] ||
  fail "the menu entry $(basename "$entry") is not $id.desktop"
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
upstream=$(dpkg-deb --field "$deb" Version | sed 's/-[^-]*$//')
grep -qE "<release version=\"$upstream\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
  fail "the metainfo has no dated release $upstream"

for key in Exec=/usr/games/shooter Path=/usr/share/shooter; do
  grep -qx "$key" "$entry" || fail "the menu entry lacks $key: $(grep "^${key%%=*}=" "$entry")"
done
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

# The manual page renders without a warning, and quotes the game's own words without a display.
MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/shooter.6.gz" >"$work/man.txt" \
  2>"$work/man.err" || fail "man cannot render the manual page: $(cat "$work/man.err")"
[[ ! -s $work/man.err ]] || fail "man warns about the manual page: $(cat "$work/man.err")"
said="no display to show the game on"
grep -qF "\"$said\"" "$repo/platform/sdl/no_display.cpp" ||
  fail "platform/sdl/no_display.cpp no longer says \"$said\": update the manual page"
grep -qF "shooter: $said: " "$work/man.txt" || fail "the manual page does not quote: shooter: $said"

echo "OK: $name ($(stat -c %s "$deb") bytes) for $arch: $(dpkg-deb --field "$deb" Depends)"
