// The keys a player holds, as SDL keeps them from the window's events. SDL brings its copy up to
// date only when it pumps the events, and the flip that did so may lie most of a refresh back:
// pumping again here puts every key that has reached the game into the snapshot. The events
// stay queued for the next flip to handle.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/sdl/port.h"

namespace platform::port {

void ReadHeldKeys(std::array<Uint8, SDL_NUM_SCANCODES>& held) {
  SDL_PumpEvents();
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  held.fill(0);
  std::copy_n(state, std::min<int>(count, SDL_NUM_SCANCODES), held.begin());
}

}  // namespace platform::port
