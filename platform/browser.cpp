// The game in a browser page. The window is the page's canvas, made at the game's 800 × 600 and
// never switched to full screen by SDL: the page scales it to fit and offers full screen behind
// a click, which is all a browser allows. The browser itself runs the frame loop, one pass per
// animation frame (browser_main.cpp), so the flip presents without waiting.
#include <SDL.h>

#include "platform/browser.h"

namespace platform {

SDL_Window* OpenCanvasWindow(int width, int height, const char* title) {
  return SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                          0);
}

}  // namespace platform
