// The desktop's port (Linux and Windows): the game's full-screen window. Where the display
// offers a mode of the game's size the window switches to it, exclusive full screen, at 60 Hz
// where it can; elsewhere the window covers the desktop and the picture is scaled to it, aspect
// kept, black bars beside it (ports/window_screen.h). The flip waits for the refresh its picture
// belongs on and presents: the 800 × 600 mode's 60 Hz beat on a display of any rate
// (core/flip_pacing.h). Then it waits again, until the next pass can just make the next
// refresh, so that the keys it reads are as fresh as the machine allows.
#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/flip_pacing.h"
#include "platform/ports/desktop/system_keys.h"
#include "platform/ports/window_screen.h"
#include "platform/sdl/port.h"

namespace platform::port {
namespace {

// The 800 × 600 mode's default refresh, also assumed for displays that report none.
constexpr int kGameRefreshRate = 60;

WindowScreen screen;
std::optional<FlipPacer> pacer;

// An exact mode of the wanted size: at 60 Hz where there is one, the default refresh of an
// 800 × 600 mode and the beat the game was made for; else at the desktop's own refresh rate;
// else any.
std::optional<SDL_DisplayMode> FindExactMode(int width, int height) {
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  const auto rank = [&](const SDL_DisplayMode& mode) {
    if (mode.refresh_rate == kGameRefreshRate) return 2;
    return mode.refresh_rate == desktop.refresh_rate ? 1 : 0;
  };
  std::optional<SDL_DisplayMode> found;
  const int modes = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < modes; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(0, i, &mode) != 0 || mode.w != width || mode.h != height) continue;
    if (!found || rank(mode) > rank(*found)) found = mode;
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
  if (rate <= 0) rate = kGameRefreshRate;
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

void RefitScreen(bool texturesLost) { FitPictureToWindow(screen, texturesLost); }

// A window's back buffer holds nothing worth keeping after it is shown: each clear is whole.
void ClearPicture(SDL_Renderer* renderer, SDL_Color colour) { ClearWholePicture(renderer, colour); }

void Drew(const SDL_Rect& /*where*/) {}

void PresentNow() { PresentWindowScreen(screen); }

// A window's renderer is made once: a Direct3D device that SDL resets keeps its renderer.
PassEnd PresentAndWait() {
  FinishPicture(screen);
  std::this_thread::sleep_for(pacer->WaitBeforePresent(FlipPacer::Clock::now()));
  const auto began = FlipPacer::Clock::now();
  SDL_RenderPresent(screen.renderer);
  pacer->Presented(began, FlipPacer::Clock::now());
  StartNextPicture(screen);
  std::this_thread::sleep_for(pacer->WaitBeforePass(FlipPacer::Clock::now()));
  return {};
}

PassEnd KeepTheBeat() {
  if (pacer) std::this_thread::sleep_for(pacer->WaitForNextBeat(FlipPacer::Clock::now()));
  return {};
}

void CloseScreen() {
  ReleaseSystemKeys();
  CloseWindowScreen(screen);
  pacer.reset();
}

}  // namespace platform::port
