// The tests' keyboard: the keys held are the ones the test names.
#include <SDL.h>

#include <array>

#include "platform/sdl/port.h"
#include "tests/support/testing.h"

namespace platform {
namespace {

std::array<Uint8, SDL_NUM_SCANCODES> keysHeldByTest{};

}  // namespace

void port::ReadHeldKeys(std::array<Uint8, SDL_NUM_SCANCODES>& held) { held = keysHeldByTest; }

void testing::HoldKeys(const std::vector<SDL_Scancode>& keys) {
  keysHeldByTest.fill(0);
  for (SDL_Scancode key : keys) keysHeldByTest[key] = 1;
}

void testing::HoldKeys(std::initializer_list<SDL_Scancode> keys) { HoldKeys(std::vector(keys)); }

}  // namespace platform
