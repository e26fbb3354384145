#pragma once
// The tests' port (test_support), which the tests and the benchmarks link instead of a player's
// port, to drive the real game pass by pass: the display is a surface in memory drawn by SDL's
// software renderer, so no display is needed; the keys and random values are the test's; and
// the pictures can be read back.
#include <SDL_scancode.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/platform.h"

namespace platform::testing {

// The keys that every following snapshot sees held, until the next call (none at first).
void HoldKeys(std::initializer_list<SDL_Scancode> keys);
void HoldKeys(const std::vector<SDL_Scancode>& keys);

// Replaces the generator behind RandomValue; an empty function brings the generator back.
void SetRandomSource(std::function<std::int32_t(std::int32_t n)> source);

// A picture read back as Colour values, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<Colour> pixels;
  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
Picture BackBuffer();   // what has been drawn since the last flip
Picture FrontBuffer();  // what the last flip presented; stays readable after CloseDown
int PresentedFrames();  // flips that presented a picture since the display opened

// At the next flip the display makes its renderer anew, as a port does whose drawing context
// was lost and given back empty: every texture on the old one goes with it.
void MakeRendererAnewAtNextFlip();

}  // namespace platform::testing
