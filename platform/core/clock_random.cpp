/*
 * Draws uniform integers from one Mersenne Twister that is seeded from the high-resolution clock
 * on first use.
 */
#include "platform/core/clock_random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace

std::int32_t ClockSeededValue(std::int32_t n) {
  // A bound below 1 returns 0 without drawing a value.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, n)(Generator());
}

}  // namespace platform
