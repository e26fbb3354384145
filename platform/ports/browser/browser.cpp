// The game in a browser page. The window is the page's canvas, made at the game's 800 × 600 and
// never switched to full screen by SDL: the page scales it to fit and offers full screen behind
// a click, which is all a browser allows. The game's loop stays a loop: every flip awaits the
// browser's next animation frame, and Asyncify unwinds the game's stack meanwhile and winds it
// up again after, so the page handles its keys and shows the picture between two passes, and
// the game runs one pass per display refresh. A hidden page gets no animation frames, so the
// game then waits inside its flip until the page is shown again.
//
// A browser may take the canvas's WebGL context away (phones do it to pages in the background)
// and give it back empty: SDL's renderer draws on into nothing meanwhile, paced as ever, and
// SDL does not notice the return. The page asks for the context back and notes its return; the
// flip then makes a new renderer, and the display builds the textures on it anew.
#include <SDL.h>
#include <emscripten.h>

#include "platform/ports/browser/browser.h"
#include "platform/sdl/display_internal.h"

namespace platform {
namespace {

// JavaScript, which the formatter would break.
// clang-format off
EM_ASYNC_JS(void, AwaitAnimationFrame, (), {
  await new Promise(resolve => requestAnimationFrame(resolve));
});

// A lost context comes back only where the page cancels the loss. The listeners are the page's
// own: Emscripten drops every handler it set on the canvas when SDL lets go of a context.
EM_JS(void, WatchCanvasContext, (), {
  Module.canvasContextCameBack = false;
  Module.canvas.addEventListener('webglcontextlost', event => event.preventDefault());
  Module.canvas.addEventListener('webglcontextrestored', () => {
    Module.canvasContextCameBack = true;
  });
});

EM_JS(bool, TakeCanvasContextCameBack, (), {
  const cameBack = Module.canvasContextCameBack;
  Module.canvasContextCameBack = false;
  return cameBack;
});
// clang-format on

}  // namespace

SDL_Window* OpenCanvasWindow(int width, int height, const char* title) {
  WatchCanvasContext();
  return SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                          0);
}

void WaitForAnimationFrame() { AwaitAnimationFrame(); }

SDL_Renderer* RendererAfterContextLoss(SDL_Window* window, SDL_Renderer* renderer) {
  if (!renderer || !TakeCanvasContextCameBack()) return renderer;
  // The textures go first: destroying the renderer frees them behind their owners' backs.
  FreeFontTexture();
  FreeSpriteTextures();
  int width = 0, height = 0;
  SDL_RenderGetLogicalSize(renderer, &width, &height);
  SDL_DestroyRenderer(renderer);
  SDL_Renderer* remade =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!remade) return nullptr;
  SDL_RenderSetLogicalSize(remade, width, height);
  // What a lost Direct3D device sends: the display builds the textures again on it.
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&reset);
  return remade;
}

}  // namespace platform
