// The game in a browser page. The window is the page's canvas, never switched to full screen by
// SDL: the page sizes it to fit and offers full screen behind a click, which is all a browser
// allows. The window is resizable so that SDL keeps the canvas's pixels as many as the page
// shows and scales the picture up itself, without smoothing: WebKit smooths a WebGL canvas
// that the page stretches, whatever the page's CSS asks. The browser itself runs the frame
// loop, one pass per animation frame (browser_main.cpp), so the flip presents without waiting.
#include <SDL.h>

#include "platform/browser.h"

namespace platform {

SDL_Window* OpenCanvasWindow(int width, int height, const char* title) {
  return SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                          SDL_WINDOW_RESIZABLE);
}

}  // namespace platform
