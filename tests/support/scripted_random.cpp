// The tests' random values: the test's own source where it set one, else the game's
// clock-seeded generator.
#include <functional>
#include <utility>

#include "platform/core/clock_random.h"
#include "platform/platform.h"
#include "tests/support/testing.h"

namespace platform {
namespace {

std::function<std::int32_t(std::int32_t)> scriptedSource;

}  // namespace

std::int32_t RandomValue(std::int32_t n) {
  return scriptedSource ? scriptedSource(n) : ClockSeededValue(n);
}

void testing::SetRandomSource(std::function<std::int32_t(std::int32_t n)> source) {
  scriptedSource = std::move(source);
}

}  // namespace platform
