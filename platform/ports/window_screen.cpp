/*
 * Puts the game's fixed-size picture in an SDL window, scaled to fit. When the fit is whole, or no
 * target texture can be had, the renderer's logical size scales it by nearest neighbour. Otherwise
 * the game draws into an enlarged target texture at the whole factor, and FinishPicture reduces
 * that smoothly onto the window between black bars. Each present must come between FinishPicture
 * and StartNextPicture, which switch the render target to the window and back. FitPictureToWindow
 * runs the fit again after the window or its textures change.
 */
#include "platform/ports/window_screen.h"

#include "platform/sdl/port.h"

namespace platform {
namespace {

// Tries an accelerated renderer with vsync first, then any renderer with vsync, then any at all;
// null only when all three fail.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer;
}

// The enlarged texture may be kept only while the fit is smooth and its size is still the
// picture's times the whole factor, e.g. 1600 × 1200 for 800 × 600 at factor 2.
bool EnlargedFits(const WindowScreen& screen) {
  int width = 0, height = 0;
  return screen.enlarged && screen.fit.smooth &&
         SDL_QueryTexture(screen.enlarged, nullptr, nullptr, &width, &height) == 0 &&
         width == screen.width * screen.fit.wholeFactor &&
         height == screen.height * screen.fit.wholeFactor;
}

void FreeEnlarged(WindowScreen& screen) {
  if (screen.enlarged) SDL_DestroyTexture(screen.enlarged);
  screen.enlarged = nullptr;
}

}  // namespace

void FitPictureToWindow(WindowScreen& screen, bool texturesLost) {
  SDL_Renderer* renderer = screen.renderer;
  SDL_SetRenderTarget(renderer, nullptr);  // the window's size, not the enlarged picture's
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  screen.fit = FitPicture(outputWidth, outputHeight, screen.width, screen.height);
  // Textures lost with the renderer are only forgotten, never destroyed a second time.
  if (texturesLost)
    screen.enlarged = nullptr;  // gone with the renderer's other textures
  else if (!EnlargedFits(screen))
    FreeEnlarged(screen);
  if (screen.fit.smooth && !screen.enlarged)
    screen.enlarged = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
        screen.width * screen.fit.wholeFactor, screen.height * screen.fit.wholeFactor);
  // A renderer without target textures scales by nearest neighbour alone.
  if (!screen.enlarged) {
    // The renderer itself maps the picture onto the window, aspect kept.
    SDL_RenderSetLogicalSize(renderer, screen.width, screen.height);
    return;
  }
  // No logical size here: the scale set in StartNextPicture maps game coordinates onto the
  // enlarged texture instead.
  SDL_RenderSetLogicalSize(renderer, 0, 0);
  // No blending, so the copy replaces the window's pixels; linear filtering, so the reduction is
  // smooth.
  SDL_SetTextureBlendMode(screen.enlarged, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(screen.enlarged, SDL_ScaleModeLinear);
  StartNextPicture(screen);
}

void FinishPicture(WindowScreen& screen) {
  if (!screen.enlarged) return;
  SDL_SetRenderTarget(screen.renderer, nullptr);
  // Black for the bars beside the picture.
  SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
  SDL_RenderClear(screen.renderer);
  const PixelRect& shown = screen.fit.onScreen;
  const SDL_Rect onScreen{shown.x, shown.y, shown.w, shown.h};
  SDL_RenderCopy(screen.renderer, screen.enlarged, nullptr, &onScreen);
}

void PresentWindowScreen(WindowScreen& screen) {
  FinishPicture(screen);
  SDL_RenderPresent(screen.renderer);
  StartNextPicture(screen);
}

void StartNextPicture(WindowScreen& screen) {
  if (!screen.enlarged) return;
  SDL_SetRenderTarget(screen.renderer, screen.enlarged);
  // Game coordinates times the whole factor: at factor 3 a pixel at (10, 5) fills the square from
  // (30, 15).
  const auto factor = static_cast<float>(screen.fit.wholeFactor);
  SDL_RenderSetScale(screen.renderer, factor, factor);
}

void OpenWindowScreen(WindowScreen& screen, WindowOpener openWindow, int width, int height,
                      const char* title) {
  // Set before the renderer makes any texture, so textures scale by nearest neighbour unless told
  // otherwise, as the enlarged one is.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  RequireVisibleVideoDriver();
  screen.window = openWindow(width, height, title);
  if (!screen.window) EndForWantOfDisplay("cannot open the game's window", SDL_GetError());
  screen.renderer = OpenRenderer(screen.window);
  if (!screen.renderer) EndForWantOfDisplay("cannot draw in the game's window", SDL_GetError());
  screen.width = width;
  screen.height = height;
  FitPictureToWindow(screen, false);
  SDL_ShowCursor(SDL_DISABLE);
}

void CloseWindowScreen(WindowScreen& screen) {
  // The enlarged texture goes before the renderer that owns it.
  FreeEnlarged(screen);
  if (screen.renderer) SDL_DestroyRenderer(screen.renderer);
  if (screen.window) SDL_DestroyWindow(screen.window);
  // Emptied so that a later OpenWindowScreen starts from nothing.
  screen = WindowScreen{};
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace platform
