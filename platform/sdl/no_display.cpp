#include "platform/sdl/port.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace platform {
namespace {

bool DrawsNowhere(const char* videoDriver) {
  for (const char* nowhere : {"dummy", "evdev", "offscreen"})
    if (SDL_strcasecmp(videoDriver, nowhere) == 0) return true;
  return false;
}

// Wayland's client library finds its compositor only through these; without any of them it
// cannot connect, and trying would add a complaint of its own to our one line.
bool WaylandReachable() {
  return SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET") ||
         SDL_getenv("XDG_RUNTIME_DIR");
}

}  // namespace

void OfferOnlyVisibleVideoDrivers() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && *asked) return;
  // SDL tries the drivers of a comma-separated list in turn.
  std::string visible;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (DrawsNowhere(driver)) continue;
    if (SDL_strcasecmp(driver, "wayland") == 0 && !WaylandReachable()) continue;
    if (!visible.empty()) visible += ',';
    visible += driver;
  }
  if (!visible.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.c_str());
}

void RequireVisibleVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) EndForWantOfDisplay("no display to show the game on", SDL_GetError());
  if (DrawsNowhere(driver)) {
    const std::string why = std::string("SDL's video driver ") + driver + " shows no picture";
    EndForWantOfDisplay("no display to show the game on", why.c_str());
  }
}

void EndForWantOfDisplay(const char* what, const char* why) {
  // Made first: closing down may overwrite SDL's error text.
  std::string line =
      std::string("shooter: ") + what + ": " + (why && *why ? why : "no reason given");
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  line += '\n';
  CloseDown();
  std::fputs(line.c_str(), stderr);
  std::exit(1);
}

}  // namespace platform
