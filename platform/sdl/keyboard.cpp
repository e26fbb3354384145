// The keyboard. A snapshot copies the keys held, as the port reads them (SDL's key state, which
// SDL keeps from the window's events), once per pass, and key tests answer from the copy through
// the scan-code table. SDL reads the keyboard only through the game's own window, so other
// programs keep it; without the focus every key reads as released. Game pads stand in for the
// same keys inside the snapshot (game_pads.cpp): a key is down when the keyboard or any pad holds
// it.
#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/display_internal.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/port.h"

namespace platform {
namespace {

KeySnapshot snapshot{};

}  // namespace

void StartKeyboardService() {
  snapshot.fill(0);
  StartGamePads();
}

void TakeKeyboardSnapshot() {
  if (!DisplayHasFocus()) {
    snapshot.fill(0);
    return;
  }
  port::ReadHeldKeys(snapshot);
  AddKeysHeldByGamePads(snapshot);
}

bool KeyDown(KeyCode key) {
  const SDL_Scancode scancode = ScancodeOf(key);
  return scancode != SDL_SCANCODE_UNKNOWN && snapshot[scancode] != 0;
}

}  // namespace platform
