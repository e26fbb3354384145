#!/usr/bin/env bash
# Fails, naming the lines, when a C++ file of the repo does not look as .clang-format says.
# To fix a file: clang-format -i FILE. Build folders are not ours and are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh clang-format
find . \( -path './build*' -o -path './.git' -o -path './.cache' \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
