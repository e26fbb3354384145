#!/usr/bin/env bash
# Runs shellcheck over every shell script of the repo (the tracked *.sh, the sourced helpers and
# .ci/run), with the settings in .shellcheckrc, and fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh shellcheck
mapfile -t scripts < <(git ls-files --cached --others --exclude-standard '*.sh' .ci/run)
shellcheck "${scripts[@]}"
