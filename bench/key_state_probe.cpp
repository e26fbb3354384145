// Loaded into the game with LD_PRELOAD by bench/latency.sh: it passes every
// SDL_GetKeyboardState on to SDL and notes, for each call, the monotonic clock in nanoseconds
// when it returned and whether the Right arrow was held in the state it returned: the moments
// the game took its keyboard snapshots and what they saw. The lines are kept in memory while
// the game runs and written to the file named by SHOOTER_KEY_STATE_LOG when it closes down.
#include <SDL.h>

#include <cstdio>

#include "bench/probe_log.h"
#include "tests/support/real_function.h"

namespace {

struct Read {
  long long at;
  bool rightHeld;
};

ProbeLog<Read>& Reads() {
  static ProbeLog<Read> reads;
  return reads;
}

}  // namespace

extern "C" {

const Uint8* SDL_GetKeyboardState(int* count) {
  static const auto real = Real<const Uint8* (*)(int*)>("SDL_GetKeyboardState");
  int keys = 0;
  const Uint8* state = real(&keys);
  Reads().Add(
      {MonotonicNanoseconds(), keys > SDL_SCANCODE_RIGHT && state[SDL_SCANCODE_RIGHT] != 0});
  if (count) *count = keys;
  return state;
}

void SDL_Quit() {
  Reads().WriteTo("SHOOTER_KEY_STATE_LOG", [](std::FILE* log, const Read& read) {
    std::fprintf(log, "%lld %d\n", read.at, read.rightHeld ? 1 : 0);
  });
  Real<void (*)()>("SDL_Quit")();
}

}  // extern "C"
