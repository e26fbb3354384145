#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the game's and the platform's files that
# a build compiles, and fails on any finding. The files and their flags come from the build's
# compile_commands.json, so the files of the ports this build does not choose (Windows, the
# browser) are left out.
#   tools/check-tidy.sh BUILD_FOLDER     (configured with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: $0 BUILD_FOLDER}
database="$build/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "$database is missing: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 1
fi
tools/install-packages.sh clang-tidy
mapfile -t files < <(
  sed -n "s#^ *\"file\": \"\($PWD/\(game\|platform\)/[^\"]*\)\".*#\1#p" "$database" | sort -u)
[ ${#files[@]} -gt 0 ] || { echo "no game or platform files in $database" >&2; exit 1; }
# Each run counts the warnings it hid in system headers; those counts are left out.
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -I {} clang-tidy -p "$build" --quiet {} 2>&1 |
  { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }
