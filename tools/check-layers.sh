#!/usr/bin/env bash
# Fails, naming the lines, where a file reaches past its layer (docs/architecture.md, "Where
# things are"):
#   - game/ sees the platform through platform/platform.h alone, and never SDL;
#   - platform/core/ includes nothing of the platform but itself and the seam, and never SDL
#     (its target is built without SDL's headers, so the compiler says so too);
#   - the SDL adapter, platform/sdl/, includes no port; no platform file includes a test's;
#   - of the game, the adapter and the core see its key numbers alone (game/types.h);
#   - a port sees of the adapter platform/sdl/port.h alone, and brings it news only through what
#     its calls return, never through made-up SDL events;
#   - the game's library links the seam alone: the executable chooses the adapter and the port;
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
forbid "platform/core/ or platform/sdl/ includes more of the game than its key numbers" \
  '#include "game/' '#include "game/types\.h"' platform/core platform/sdl
forbid "a port includes more of the SDL adapter than platform/sdl/port.h" \
  '#include "platform/sdl/' '#include "platform/sdl/port\.h"' platform/ports
forbid "a port sends the adapter an SDL event instead of returning its news" 'SDL_PushEvent' \
  "$nothing" platform/ports
if found=$(grep -nE '^target_link_libraries\(game ' CMakeLists.txt |
  grep -vE 'target_link_libraries\(game PUBLIC platform_seam\)$'); then
  echo "the game's library links more than the seam:" >&2
  echo "$found" >&2
  failed=1
fi
forbid "a shared file asks which target it is built for" '_WIN32|__EMSCRIPTEN__|kInBrowser' \
  "$nothing" game platform/platform.h platform/core platform/sdl
exit "$failed"
