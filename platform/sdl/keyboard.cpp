// The keyboard. Once per pass a snapshot reads the keys held, as the port reads them (SDL's key
// state, which SDL keeps from the window's events), and notes them by the game's key codes
// through the scan-code table; game pads mark the same keys in it (game_pads.cpp). A key test
// then answers from the snapshot alone: a key is down when the keyboard or any pad held it. SDL
// reads the keyboard only through the game's own window, so other programs keep it; without the
// focus every key reads as released.
#include <SDL.h>

#include <array>

#include "platform/core/key_snapshot.h"
#include "platform/platform.h"
#include "platform/sdl/display_internal.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/port.h"

namespace platform {
namespace {

KeySnapshot snapshot;

void AddKeysHeldOnKeyboard() {
  std::array<Uint8, SDL_NUM_SCANCODES> held{};
  port::ReadHeldKeys(held);
  for (KeyCode key = 0; key < kKeyCodeCount; ++key) {
    const SDL_Scancode scancode = ScancodeOf(key);
    if (scancode != SDL_SCANCODE_UNKNOWN && held[scancode]) snapshot.Hold(key);
  }
}

}  // namespace

void StartKeyboardService() {
  snapshot.ReleaseAll();
  StartGamePads();
}

void TakeKeyboardSnapshot() {
  snapshot.ReleaseAll();
  if (!DisplayHasFocus()) return;
  AddKeysHeldOnKeyboard();
  AddKeysHeldByGamePads(snapshot);
}

bool KeyDown(KeyCode key) { return snapshot.Held(key); }

}  // namespace platform
