// Loaded into the game with LD_PRELOAD by the tests of how it ends: it passes every call on to
// SDL and writes one line for each step of the close-down, and for each quit or close request
// that SDL hands the game, to the file named by SHOOTER_TEST_CALL_LOG. So a test can tell a game
// that closed down from one that merely exited, and see that a close request did arrive.
// It can also hold the game inside a call, as a driver that hangs would: at the logged step named
// by SHOOTER_TEST_STALL_AT, and in every present once the file named by
// SHOOTER_TEST_STALL_PRESENTS exists.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/real_function.h"

namespace {

// Signals still reach the game's handlers meanwhile.
[[noreturn]] void Stall() {
  for (;;) pause();
}

void Log(const char* line) {
  const char* path = std::getenv("SHOOTER_TEST_CALL_LOG");
  if (!path) return;
  if (std::FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "%s\n", line);
    std::fclose(log);
  }
  const char* stallAt = std::getenv("SHOOTER_TEST_STALL_AT");
  if (stallAt && std::strcmp(stallAt, line) == 0) Stall();
}

}  // namespace

extern "C" {

int SDL_ShowCursor(int toggle) {
  if (toggle == SDL_ENABLE) Log("cursor shown");
  if (toggle == SDL_DISABLE) Log("cursor hidden");
  return Real<int (*)(int)>("SDL_ShowCursor")(toggle);
}

void SDL_DestroyWindow(SDL_Window* window) {
  Log("window destroyed");
  Real<void (*)(SDL_Window*)>("SDL_DestroyWindow")(window);
}

void SDL_Quit() {
  Log("SDL quit");
  Real<void (*)()>("SDL_Quit")();
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  const char* stallFile = std::getenv("SHOOTER_TEST_STALL_PRESENTS");
  if (stallFile && access(stallFile, F_OK) == 0) Stall();
  Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent")(renderer);
}

int SDL_PollEvent(SDL_Event* event) {
  const int got = Real<int (*)(SDL_Event*)>("SDL_PollEvent")(event);
  if (got && event && event->type == SDL_QUIT) Log("quit request");
  if (got && event && event->type == SDL_WINDOWEVENT &&
      event->window.event == SDL_WINDOWEVENT_CLOSE)
    Log("close request");
  return got;
}

}  // extern "C"
