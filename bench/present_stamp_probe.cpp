// Loaded into the game with LD_PRELOAD by bench/pacing.sh: it passes every SDL_RenderPresent on
// to SDL and writes, to the file named by SHOOTER_PRESENT_LOG, one line per present with the
// monotonic clock in nanoseconds when the call began and when it returned. The lines are kept
// in memory while the game runs and written when it closes down, so that measuring adds no file
// work to a frame.
#include <SDL.h>

#include <cstdio>

#include "bench/probe_log.h"
#include "tests/support/real_function.h"

namespace {

struct Stamp {
  long long began;
  long long ended;
};

ProbeLog<Stamp>& Stamps() {
  static ProbeLog<Stamp> stamps;
  return stamps;
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  const long long began = MonotonicNanoseconds();
  real(renderer);
  Stamps().Add({began, MonotonicNanoseconds()});
}

// The game ends through SDL_Quit, by Escape as by a signal.
void SDL_Quit() {
  Stamps().WriteTo("SHOOTER_PRESENT_LOG", [](std::FILE* log, const Stamp& stamp) {
    std::fprintf(log, "%lld %lld\n", stamp.began, stamp.ended);
  });
  Real<void (*)()>("SDL_Quit")();
}

}  // extern "C"
