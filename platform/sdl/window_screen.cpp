/*
 * Opens a window through the port's opener and gives it a renderer, remakes that renderer at its
 * old logical size, and closes both, showing the cursor again. OpenWindowScreen must come first,
 * since the other two work on the WindowScreen it fills.
 */
#include "platform/sdl/window_screen.h"

#include "platform/sdl/no_display.h"

namespace platform {
namespace {

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  // Tries an accelerated renderer with vsync, then any renderer with vsync, then any at all; null
  // means none could be made.
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer;
}

}  // namespace

void OpenWindowScreen(WindowScreen& screen, WindowOpener openWindow, int width, int height,
                      const char* title) {
  // SDL reads this hint as each texture is made, so it must be set before any texture exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  RequireVisibleVideoDriver();
  screen.window = openWindow(width, height, title);
  if (!screen.window) EndForWantOfDisplay("cannot open the game's window", SDL_GetError());
  screen.renderer = OpenRenderer(screen.window);
  if (!screen.renderer) EndForWantOfDisplay("cannot draw in the game's window", SDL_GetError());
  SDL_RenderSetLogicalSize(screen.renderer, width, height);
  SDL_ShowCursor(SDL_DISABLE);
}

void RemakeRenderer(WindowScreen& screen) {
  int width = 0, height = 0;
  // Read before destroying, since the size lives in the old renderer.
  SDL_RenderGetLogicalSize(screen.renderer, &width, &height);
  SDL_DestroyRenderer(screen.renderer);
  screen.renderer = OpenRenderer(screen.window);
  // If no renderer could be made, screen.renderer stays null.
  if (screen.renderer) SDL_RenderSetLogicalSize(screen.renderer, width, height);
}

void CloseWindowScreen(WindowScreen& screen) {
  if (screen.renderer) SDL_DestroyRenderer(screen.renderer);
  if (screen.window) SDL_DestroyWindow(screen.window);
  // Nulls both pointers, so a second close frees nothing twice.
  screen = WindowScreen{};
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace platform
