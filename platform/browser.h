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

// The page's canvas as the game's window. The page sizes it; SDL scales the picture to it.
SDL_Window* OpenCanvasWindow(int width, int height, const char* title);

}  // namespace platform
