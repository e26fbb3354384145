// How punctually this machine wakes a sleeping program: the floor under any frame pacing.
// bench/pacing.sh runs it beside its runs. It sleeps 600 times for 15 ms (about a refresh
// period's wait) and prints how late the wake-ups came: median, p99, maximum, and how many
// were more than 5 ms late. On a virtual machine whose processor the host takes away now and
// then, this tail shows up in every present interval too, whatever the pacer does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

int main() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kSleep = std::chrono::milliseconds(15);
  constexpr int kSleeps = 600;
  std::vector<double> lateMs;
  lateMs.reserve(kSleeps);
  for (int i = 0; i < kSleeps; ++i) {
    const auto began = Clock::now();
    std::this_thread::sleep_for(kSleep);
    lateMs.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - began - kSleep).count());
  }
  std::sort(lateMs.begin(), lateMs.end());
  const auto over5 = std::count_if(lateMs.begin(), lateMs.end(), [](double ms) { return ms > 5; });
  std::printf("15 ms sleeps woke late by: median %.2f, p99 %.2f, max %.2f ms", lateMs[kSleeps / 2],
              lateMs[kSleeps * 99 / 100], lateMs.back());
  std::printf("; %ld of %d by over 5 ms\n", static_cast<long>(over5), kSleeps);
}
