#pragma once
// The game's random values: a Mersenne Twister seeded from the clock when the first value is
// drawn. RandomValue answers with it in every port a player runs (ports/live/random.cpp).
#include <cstdint>

namespace platform {

// A uniformly distributed integer from 0 to n inclusive; 0 for n below 1.
std::int32_t ClockSeededValue(std::int32_t n);

}  // namespace platform
