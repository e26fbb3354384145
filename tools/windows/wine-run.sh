#!/bin/bash
# Runs one Windows program under Wine for ctest (its CMAKE_CROSSCOMPILING_EMULATOR), passing
# on its output and exit code. The output goes through a file, not straight to ctest's pipe:
# Wine's desktop process, started by a program's first window, inherits that program's output
# and outlives it by seconds, and ctest would wait for the pipe to close.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT
# Now and then (once in a CI run of some 150 starts, not again in 900 since) a start under
# Wine failed within 10 ms with not a word on either stream: the program never ran, as every
# program run here says something (GoogleTest's report at the least). Such a start is made again,
# twice at most, and said; a program that ran and failed is never run again.
for attempt in 1 2 3; do
    "${SHOOTER_WINE:-/usr/lib/wine/wine64}" "$@" >"$output" 2>&1
    status=$?
    if ((status == 0)) || [[ -s $output ]] || ((attempt == 3)); then
        break
    fi
    echo "wine-run: Wine ended with $status before ${1##*/} said anything; starting it again" >&2
done
cat "$output"
exit "$status"
