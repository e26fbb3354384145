// Loaded into the game with LD_PRELOAD by bench/latency.sh: it passes every
// SDL_GetKeyboardState on to SDL and notes, for each call, the monotonic clock in nanoseconds
// when it returned and whether the Right arrow was held in the state it returned: the moments
// the game took its keyboard snapshots and what they saw. The lines are kept in memory while
// the game runs and written to the file named by SHOOTER_KEY_STATE_LOG when it closes down.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/real_function.h"

namespace {

struct Read {
  long long at;
  bool rightHeld;
};

std::vector<Read>& Reads() {
  static std::vector<Read> reads = [] {
    std::vector<Read> reserved;
    reserved.reserve(1 << 16);
    return reserved;
  }();
  return reads;
}

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void WriteReads() {
  const char* path = std::getenv("SHOOTER_KEY_STATE_LOG");
  if (!path) return;
  if (std::FILE* log = std::fopen(path, "w")) {
    for (const Read& read : Reads()) std::fprintf(log, "%lld %d\n", read.at, read.rightHeld);
    std::fclose(log);
  }
}

}  // namespace

extern "C" {

const Uint8* SDL_GetKeyboardState(int* count) {
  static const auto real = Real<const Uint8* (*)(int*)>("SDL_GetKeyboardState");
  int keys = 0;
  const Uint8* state = real(&keys);
  Reads().push_back(
      {MonotonicNanoseconds(), keys > SDL_SCANCODE_RIGHT && state[SDL_SCANCODE_RIGHT]});
  if (count) *count = keys;
  return state;
}

void SDL_Quit() {
  WriteReads();
  Real<void (*)()>("SDL_Quit")();
}

}  // extern "C"
