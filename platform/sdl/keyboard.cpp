// The keyboard. A snapshot copies the keys held, as the port reads them (SDL's key state, which
// SDL keeps from the window's events), once per pass, and key tests answer from the copy through
// the scan-code table. SDL reads the keyboard only through the game's own window, so other
// programs keep it; without the focus every key reads as released.
#include <SDL.h>

#include <array>

#include "platform/platform.h"
#include "platform/sdl/display_internal.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/port.h"

namespace platform {
namespace {

std::array<Uint8, SDL_NUM_SCANCODES> snapshot{};

}  // namespace

void StartKeyboardService() { snapshot.fill(0); }

void TakeKeyboardSnapshot() {
  if (!DisplayHasFocus()) {
    snapshot.fill(0);
    return;
  }
  port::ReadHeldKeys(snapshot);
}

bool KeyDown(KeyCode key) {
  const SDL_Scancode scancode = ScancodeOf(key);
  return scancode != SDL_SCANCODE_UNKNOWN && snapshot[scancode] != 0;
}

}  // namespace platform
