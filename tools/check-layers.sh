#!/usr/bin/env bash
# Fails, naming the lines, where a file reaches past its layer (docs/architecture.md, "Where
# things are"):
#   - game/ sees the platform through platform/platform.h alone, and never SDL;
#   - platform/core/ includes nothing of the platform but itself and the seam, and never SDL
#     (its target is built without SDL's headers, so the compiler says so too);
#   - the SDL adapter, platform/sdl/, includes no port; no platform file includes a test's;
#   - only the ports' own files, platform/ports/, ask which system or browser they are built for
#     (_WIN32, __EMSCRIPTEN__): the others are the same for every target.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
# Prints the lines of FILES... that match PATTERN, but not ALLOWED, as a finding named WHY.
forbid() {
  local why=$1 pattern=$2 allowed=$3 found
  shift 3
  if found=$(grep -rnE "$pattern" "$@" --include='*.cpp' --include='*.h' |
    grep -vE "$allowed"); then
    echo "$why:" >&2
    echo "$found" >&2
    failed=1
  fi
}

nothing='^$'
forbid "game/ includes more of the platform than platform/platform.h" \
  '#include [<"](platform/|tests/|SDL)' '#include "platform/platform\.h"' game
forbid "platform/core/ includes another layer or SDL" \
  '#include [<"](platform/(sdl|ports)/|tests/|SDL)' "$nothing" platform/core
forbid "platform/sdl/ includes a port or a test" '#include "(platform/ports|tests)/' "$nothing" \
  platform/sdl
forbid "a platform file includes a test's" '#include "tests/' "$nothing" platform
forbid "a shared file asks which target it is built for" '_WIN32|__EMSCRIPTEN__|kInBrowser' \
  "$nothing" game platform/platform.h platform/core platform/sdl
exit "$failed"
