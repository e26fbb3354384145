// The game in a browser page. The window is the page's canvas, made at the game's 800 × 600 and
// never switched to full screen by SDL: the page scales it to fit and offers full screen behind
// a click, which is all a browser allows. The game's loop stays a loop: every flip awaits the
// browser's next animation frame, and Asyncify unwinds the game's stack meanwhile and winds it
// up again after, so the page handles its keys and shows the picture between two passes, and
// the game runs one pass per display refresh. A hidden page gets no animation frames, so the
// game then waits inside its flip until the page is shown again.
#include <SDL.h>
#include <emscripten.h>

#include "platform/ports/browser/browser.h"

namespace platform {
namespace {

// JavaScript, which the formatter would break.
// clang-format off
EM_ASYNC_JS(void, AwaitAnimationFrame, (), {
  await new Promise(resolve => requestAnimationFrame(resolve));
});
// clang-format on

}  // namespace

SDL_Window* OpenCanvasWindow(int width, int height, const char* title) {
  return SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                          0);
}

void WaitForAnimationFrame() { AwaitAnimationFrame(); }

}  // namespace platform
