#!/usr/bin/env bash
# Installs what the tests need, checks the code's format, the shell scripts and the layers'
# includes, builds the game twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer)
# with warnings as errors, runs clang-tidy and every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh build-essential cmake libsdl2-dev libpng-dev libgtest-dev \
  xvfb xdotool x11-apps imagemagick libx11-dev libxtst-dev dpkg-dev desktop-file-utils \
  libbenchmark-dev openbox clang libclang-rt-14-dev clang-format clang-tidy file shellcheck
tools/check-format.sh
tools/check-shell.sh
tools/check-layers.sh

jobs=$(nproc)
# The configurations are CMakePresets.json's, shared with editors.
cmake --preset plain >/dev/null
cmake --build build -j"$jobs"
tools/check-tidy.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

# The sprite reader under libFuzzer for 30 seconds, from seeds of our own.
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"$jobs" --target bmp_fuzzer make_seed_corpus
tests/fuzz/run.sh build-fuzz 30

cmake --preset sanitize >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -L "unit|leaks"
