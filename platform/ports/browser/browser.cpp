// The browser's port: the game in a browser page. The window is the page's canvas, never
// switched to full screen by SDL: the page sizes it to fit and offers full screen behind a click,
// which is all a browser allows. The page lays the picture out whole in CSS and in device pixels
// (page.js, touch-layout.js). The canvas holds the game's picture enlarged by nearest neighbour
// to the next whole factor at or above the scale to those device pixels, and the browser reduces
// it smoothly to them: the desktop window's sharp bilinear (window_screen.h), with the smooth
// step left to the browser, where it costs least (drawn by the game with a software WebGL, it
// took three times the frame). At a whole scale nothing is stretched, and the picture shows as
// drawn.
// The browser itself calls in at each animation frame (browser_main.cpp), which keeps the beat
// and shows each pass's picture as the pass ends, so the flip neither presents nor waits, and a
// hidden page, which gets no animation frames, stands still.
//
// A browser may take the canvas's WebGL context away (phones do it to pages in the background)
// and give it back empty: SDL's renderer draws on into nothing meanwhile, paced as ever, and
// SDL does not notice the return. The page asks for the context back and notes its return; the
// next flip then makes a new renderer, and tells the display, which builds its textures on it.
#include <SDL.h>
#include <emscripten.h>

#include "platform/ports/window_screen.h"
#include "platform/sdl/port.h"

namespace platform::port {
namespace {

WindowScreen screen;

// JavaScript, which the formatter would break.
// clang-format off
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

// The whole factor by which `width` pixels reach at least the device pixels that the page shows
// the canvas across; 1 while it is not shown.
EM_JS(int, CanvasFactorOnThePage, (int width), {
  const shown = Math.round(Module.canvas.getBoundingClientRect().width * devicePixelRatio);
  return Math.max(1, Math.min(16, Math.ceil(shown / width)));
});
// clang-format on

int canvasFactor = 1;

// The page's canvas as the game's window, at the game's own size: its pixels are the game's
// business alone (no SDL_WINDOW_ALLOW_HIGHDPI or SDL_WINDOW_RESIZABLE, with which SDL would size
// them after the page's layout), while the page sizes the canvas on the screen.
SDL_Window* OpenCanvasWindow(int width, int height, const char* title) {
  WatchCanvasContext();
  return SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                          0);
}

// The canvas at the page's factor, once it is known and each time it changes (the window
// resized, the device turned, the touch controls shown): the next pass draws into the new
// pixels.
void FollowTheCanvasFactor() {
  const int factor = CanvasFactorOnThePage(screen.width);
  if (!screen.window || factor == canvasFactor) return;
  canvasFactor = factor;
  SDL_SetWindowSize(screen.window, screen.width * factor, screen.height * factor);
  FitPictureToWindow(screen, false);
}

PassEnd RemakeRendererIfContextCameBack() {
  if (!screen.renderer || !TakeCanvasContextCameBack()) return {};
  RemakeRenderer(screen);
  return {.rendererMadeAnew = true, .newRenderer = screen.renderer};
}

}  // namespace

void ChooseVideoDriver() { OfferOnlyVisibleVideoDrivers(); }

SDL_Renderer* OpenScreen(int width, int height, const char* title) {
  // The canvas's pixels are always a whole factor of the game's; the browser does the rest.
  screen.sharpBilinear = false;
  OpenWindowScreen(screen, OpenCanvasWindow, width, height, title);
  FollowTheCanvasFactor();
  return screen.renderer;
}

void RefitScreen(bool texturesLost) { FitPictureToWindow(screen, texturesLost); }

void PresentNow() { PresentWindowScreen(screen); }

// The browser's animation frames are the beat: nothing to wait for. Nor anything to show: the
// picture went to the page at the end of the frame whose pass drew it (browser_main.cpp).
PassEnd PresentAndWait() {
  const PassEnd end = RemakeRendererIfContextCameBack();
  FollowTheCanvasFactor();
  return end;
}

PassEnd KeepTheBeat() { return PresentAndWait(); }

void CloseScreen() { CloseWindowScreen(screen); }

}  // namespace platform::port
