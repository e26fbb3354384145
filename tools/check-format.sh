#!/usr/bin/env bash
# Fails, naming the lines, when a C++ file of the repo does not look as .clang-format says.
# To fix a file: clang-format -i FILE. Build folders and npm's node_modules are not ours and
# are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh clang-format
find . \( -path './build*' -o -path './.git' -o -path './.cache' -o -name node_modules \) \
  -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
