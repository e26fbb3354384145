// The keys a player holds, as SDL keeps them from the window's events.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/sdl/port.h"

namespace platform::port {

void ReadHeldKeys(std::array<Uint8, SDL_NUM_SCANCODES>& held) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  held.fill(0);
  std::copy_n(state, std::min<int>(count, SDL_NUM_SCANCODES), held.begin());
}

}  // namespace platform::port
