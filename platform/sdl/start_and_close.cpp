// Start-up and close-down, each in one place. The game's first call, StartSpriteService, starts
// the platform as a whole: the stop signals are ours, not SDL's (SDL would turn them into quit
// requests, which the game ignores), the port chooses the video drivers, and SDL starts.
// CloseDown has each service free what it made, in the reverse order (text, sprites, the display,
// which the port closes, then the keyboard's game pads), and SDL_Quit gives the desktop its display
// mode back.
#include <SDL.h>

#include <cstdlib>

#include "platform/core/stop_signals.h"
#include "platform/platform.h"
#include "platform/sdl/display_internal.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/port.h"

namespace platform {

void StartSpriteService() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchStopSignals();
  port::ChooseVideoDriver();
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    EndForWantOfDisplay("no display to show the game on", SDL_GetError());
}

void CloseDown() {
  FreeFontTexture();
  FreeSprites();
  CloseDisplay();
  CloseGamePads();
  SDL_Quit();
}

void EndOnStopSignal() {
  if (const int signal = PendingStopSignal()) {
    CloseDown();
    std::exit(128 + signal);
  }
}

}  // namespace platform
