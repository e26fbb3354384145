// Loaded into the game with LD_PRELOAD by bench/display_rates.sh: it makes Xvfb, which reports
// no refresh rate and has no blank, look like a display of SHOOTER_PROBE_RATE Hz whose driver
// waits for its vertical blank. Every display mode SDL reports carries that rate, and every
// SDL_RenderPresent, after SDL's own, waits for the next refresh on a grid of that rate from
// the monotonic clock's zero, as a vsync driver does; the renderer is made without SDL's own
// vsync, which under Xvfb waits on a rhythm of about 16 ms of its own. SHOOTER_PROBE_SLOWER_MS
// makes each pass that much slower, as on a slow machine: the clear that opens every pass waits
// that long first, outside the present.
#include <SDL.h>
#include <time.h>

#include <cstdlib>

#include "tests/real_function.h"

namespace {

long long EnvNumber(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::atoll(value) : 0;
}

const int kRate = static_cast<int>(EnvNumber("SHOOTER_PROBE_RATE"));
const long long kSlowerNanoseconds = EnvNumber("SHOOTER_PROBE_SLOWER_MS") * 1000000;

constexpr long long kSecond = 1000000000;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * kSecond + now.tv_nsec;
}

void SleepUntil(long long nanoseconds) {
  const timespec until{static_cast<time_t>(nanoseconds / kSecond),
                       static_cast<long>(nanoseconds % kSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
  }
}

int WithRate(int result, SDL_DisplayMode* mode) {
  if (result == 0 && mode && kRate > 0) mode->refresh_rate = kRate;
  return result;
}

}  // namespace

extern "C" {

int SDL_GetDisplayMode(int display, int index, SDL_DisplayMode* mode) {
  static const auto real = Real<int (*)(int, int, SDL_DisplayMode*)>("SDL_GetDisplayMode");
  return WithRate(real(display, index, mode), mode);
}

int SDL_GetDesktopDisplayMode(int display, SDL_DisplayMode* mode) {
  static const auto real = Real<int (*)(int, SDL_DisplayMode*)>("SDL_GetDesktopDisplayMode");
  return WithRate(real(display, mode), mode);
}

int SDL_GetCurrentDisplayMode(int display, SDL_DisplayMode* mode) {
  static const auto real = Real<int (*)(int, SDL_DisplayMode*)>("SDL_GetCurrentDisplayMode");
  return WithRate(real(display, mode), mode);
}

int SDL_GetWindowDisplayMode(SDL_Window* window, SDL_DisplayMode* mode) {
  static const auto real = Real<int (*)(SDL_Window*, SDL_DisplayMode*)>("SDL_GetWindowDisplayMode");
  return WithRate(real(window, mode), mode);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  static const auto real = Real<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer");
  return real(window, index, kRate > 0 ? flags & ~SDL_RENDERER_PRESENTVSYNC : flags);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  if (kRate <= 0) return;
  const long long period = kSecond / kRate;
  SleepUntil((MonotonicNanoseconds() / period + 1) * period);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  static const auto real = Real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
  if (kSlowerNanoseconds > 0) SleepUntil(MonotonicNanoseconds() + kSlowerNanoseconds);
  return real(renderer);
}

}  // extern "C"
