// The browser's port: the game in a browser page. The window is the page's canvas, made at the
// game's 800 × 600 and never switched to full screen by SDL: the page scales it to fit and offers
// full screen behind a click, which is all a browser allows. The game's loop stays a loop: every
// flip awaits the browser's next animation frame, and Asyncify unwinds the game's stack meanwhile
// and winds it up again after, so the page handles its keys and shows the picture between two
// passes, and the game runs one pass per display refresh. A hidden page gets no animation frames,
// so the game then waits inside its flip until the page is shown again.
//
// A browser may take the canvas's WebGL context away (phones do it to pages in the background)
// and give it back empty: SDL's renderer draws on into nothing meanwhile, paced as ever, and
// SDL does not notice the return. The page asks for the context back and notes its return; the
// next frame then makes a new renderer, and the display builds the textures on it anew.
#include <SDL.h>
#include <emscripten.h>

#include "platform/sdl/display_internal.h"
#include "platform/sdl/no_display.h"
#include "platform/sdl/port.h"
#include "platform/sdl/window_screen.h"

namespace platform::port {
namespace {

WindowScreen screen;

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

// The page's canvas as the game's window, at the game's own size; the page scales it.
SDL_Window* OpenCanvasWindow(int width, int height, const char* title) {
  WatchCanvasContext();
  return SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                          0);
}

// The textures go before the renderer: destroying it frees them behind their owners' backs. The
// queued reset is what a lost Direct3D device sends: the display builds the textures again.
void RemakeRendererIfContextCameBack() {
  if (!screen.renderer || !TakeCanvasContextCameBack()) return;
  FreeFontTexture();
  FreeSpriteTextures();
  RemakeRenderer(screen);
  UseRenderer(screen.renderer);
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&reset);
}

// A page is shown and its keys handled only while the game waits, so every pass, with a picture
// or without, hands control back until the browser's next animation frame, which is also the
// pace. The key state changes meanwhile, so the focus changes that came with it are taken in
// before the pass reads the keys.
void WaitForTheBrowser() {
  AwaitAnimationFrame();
  RemakeRendererIfContextCameBack();
  HandlePendingEvents();
}

}  // namespace

void ChooseVideoDriver() { OfferOnlyVisibleVideoDrivers(); }

SDL_Renderer* OpenScreen(int width, int height, const char* title) {
  OpenWindowScreen(screen, OpenCanvasWindow, width, height, title);
  return screen.renderer;
}

void RefitScreen(bool texturesLost) { FitPictureToWindow(screen, texturesLost); }

void PresentNow() {
  FinishPicture(screen);
  SDL_RenderPresent(screen.renderer);
  StartNextPicture(screen);
}

void PresentAndWait() {
  PresentNow();
  WaitForTheBrowser();
}

void KeepTheBeat() { WaitForTheBrowser(); }

void CloseScreen() { CloseWindowScreen(screen); }

}  // namespace platform::port
