#!/usr/bin/env bash
# Runs shellcheck over every shell script of the repo (every *.sh, the sourced helpers among them,
# and .ci/run; not the builds' and npm's folders), with the settings in .shellcheckrc, and fails
# on any finding. It looks with find, not git, which a machine that only runs ./test.sh may lack.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh shellcheck
mapfile -t scripts < <(find . \( -path ./.git -o -path './build*' -o -name node_modules \) -prune \
  -o -type f \( -name '*.sh' -o -path ./.ci/run \) -print | LC_ALL=C sort)
if ((${#scripts[@]} == 0)); then
  echo "check-shell.sh: no shell scripts found" >&2
  exit 1
fi
shellcheck "${scripts[@]}"
