#pragma once
// The browser build's side of the display (browser.cpp, built only by Emscripten). The display
// code asks `kInBrowser` with `if constexpr`, so the desktop builds neither compile nor link
// these calls.
#include <SDL.h>

namespace platform {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

// The page's canvas as the game's window, at the game's own size; the page scales it.
SDL_Window* OpenCanvasWindow(int width, int height, const char* title);

// Gives control back to the browser and returns when its next animation frame begins.
void WaitForAnimationFrame();

// The renderer to draw with from now on: `renderer` itself, or, once the browser has given back
// the canvas's lost WebGL context, a new one (the old one and every texture are gone then, and an
// SDL_RENDER_DEVICE_RESET is queued for the textures to be built again). Null if none can be made.
SDL_Renderer* RendererAfterContextLoss(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace platform
