#!/bin/bash
# Packs a sprite folder for the browser build: the files of DATA_DIR become the game's Data/
# folder in shooter.data, and shooter-data.js loads them before the game starts.
#   tools/web/pack-sprites.sh DATA_DIR OUT_DIR
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 DATA_DIR OUT_DIR" >&2
    exit 2
fi
data=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
# The page fetches the package by the name given here, so it is made from inside OUT_DIR.
cd "$out"
python3 "$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py" shooter.data \
    --preload "$data@/Data" --js-output=shooter-data.js --no-node \
    > /dev/null 2> >(grep -v "^Remember to build" >&2)
