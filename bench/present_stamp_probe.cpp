// Loaded into the game with LD_PRELOAD by bench/pacing.sh: it passes every SDL_RenderPresent on
// to SDL and writes, to the file named by SHOOTER_PRESENT_LOG, one line per present with the
// monotonic clock in nanoseconds when the call began and when it returned. The lines are kept
// in memory while the game runs and written when it closes down, so that measuring adds no file
// work to a frame.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/real_function.h"

namespace {

struct Stamp {
  long long began;
  long long ended;
};

std::vector<Stamp>& Stamps() {
  static std::vector<Stamp> stamps = [] {
    std::vector<Stamp> reserved;
    reserved.reserve(1 << 16);
    return reserved;
  }();
  return stamps;
}

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void WriteStamps() {
  const char* path = std::getenv("SHOOTER_PRESENT_LOG");
  if (!path) return;
  if (std::FILE* log = std::fopen(path, "w")) {
    for (const Stamp& stamp : Stamps()) std::fprintf(log, "%lld %lld\n", stamp.began, stamp.ended);
    std::fclose(log);
  }
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  const long long began = MonotonicNanoseconds();
  real(renderer);
  Stamps().push_back({began, MonotonicNanoseconds()});
}

// The game ends through SDL_Quit, by Escape as by a signal.
void SDL_Quit() {
  WriteStamps();
  Real<void (*)()>("SDL_Quit")();
}

}  // extern "C"
