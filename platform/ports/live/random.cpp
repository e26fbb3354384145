// Random values as a player's game draws them: from the clock-seeded generator.
#include "platform/core/clock_random.h"
#include "platform/platform.h"

namespace platform {

std::int32_t RandomValue(std::int32_t n) { return ClockSeededValue(n); }

}  // namespace platform
