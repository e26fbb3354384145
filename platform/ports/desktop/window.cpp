// The desktop's port (Linux and Windows): the game's full-screen window. Where the display
// offers a mode of the game's size the window switches to it, exclusive full screen; elsewhere
// the window covers the desktop and the renderer's logical size scales the picture up whole,
// centred, aspect kept, with black bars beside it. The flip paces itself like a vertical blank
// (core/flip_pacing.h) where the driver's present does not wait.
#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/flip_pacing.h"
#include "platform/ports/desktop/system_keys.h"
#include "platform/sdl/no_display.h"
#include "platform/sdl/port.h"
#include "platform/sdl/window_screen.h"

namespace platform::port {
namespace {

constexpr int kFallbackRefreshRate = 60;  // for displays that report none

WindowScreen screen;
std::optional<FlipPacer> pacer;

// An exact mode of the wanted size, at the desktop's own refresh rate where there is one.
std::optional<SDL_DisplayMode> FindExactMode(int width, int height) {
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  std::optional<SDL_DisplayMode> found;
  const int modes = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < modes; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(0, i, &mode) != 0 || mode.w != width || mode.h != height) continue;
    if (!found || mode.refresh_rate == desktop.refresh_rate) found = mode;
    if (mode.refresh_rate == desktop.refresh_rate) break;
  }
  return found;
}

SDL_Window* OpenFullScreenWindow(int width, int height, const char* title) {
  constexpr Uint32 kFlags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  SDL_Window* window = nullptr;
  if (const std::optional<SDL_DisplayMode> mode = FindExactMode(width, height)) {
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              kFlags | SDL_WINDOW_FULLSCREEN);
    if (window) SDL_SetWindowDisplayMode(window, &*mode);
  } else {
    // Without a window manager a window does not grow to the desktop by itself, so it is made
    // at the desktop's size from the start.
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(0, &desktop);
    window =
        SDL_CreateWindow(title, 0, 0, desktop.w, desktop.h, kFlags | SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (!window) return nullptr;
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  return window;
}

FlipPacer::Clock::duration RefreshPeriod(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int rate = 0;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0) rate = mode.refresh_rate;
  if (rate <= 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0) rate = mode.refresh_rate;
  if (rate <= 0) rate = kFallbackRefreshRate;
  return std::chrono::duration_cast<FlipPacer::Clock::duration>(std::chrono::seconds(1)) / rate;
}

}  // namespace

void ChooseVideoDriver() { OfferOnlyVisibleVideoDrivers(); }

SDL_Renderer* OpenScreen(int width, int height, const char* title) {
  OpenWindowScreen(screen, OpenFullScreenWindow, width, height, title);
  pacer.emplace(RefreshPeriod(screen.window));
  HoldSystemKeys(screen.window);
  return screen.renderer;
}

void PresentNow() { SDL_RenderPresent(screen.renderer); }

void PresentAndWait() {
  const auto began = FlipPacer::Clock::now();
  SDL_RenderPresent(screen.renderer);
  const auto ended = FlipPacer::Clock::now();
  std::this_thread::sleep_for(pacer->WaitAfterPresent(began, ended));
}

void KeepTheBeat() {
  if (pacer) std::this_thread::sleep_for(pacer->WaitForNextBeat(FlipPacer::Clock::now()));
}

void CloseScreen() {
  ReleaseSystemKeys();
  CloseWindowScreen(screen);
  pacer.reset();
}

}  // namespace platform::port
