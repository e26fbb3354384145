// The browser's port: the game in a browser page. The window is the page's canvas, never
// switched to full screen by SDL: the page sizes it to fit and offers full screen behind a click,
// which is all a browser allows. The window is resizable so that SDL keeps the canvas's pixels as
// many as the page shows, in device pixels (a phone's 3 to the CSS pixel too, so that its
// 800 × 600 pixels are all there); the page gives the canvas a size that is whole in CSS and in
// device pixels (page.js), so that the browser shows those pixels as they are: WebKit smooths a
// WebGL canvas that the page stretches, whatever the page's CSS asks. The picture is scaled to
// them as on the desktop (window_screen.h): by a whole factor nearest neighbour, by any other
// sharp bilinear. The browser itself calls in at each animation frame (browser_main.cpp), which
// keeps the beat, so the flip presents without waiting, and a hidden page, which gets no
// animation frames, stands still.
//
// A browser may take the canvas's WebGL context away (phones do it to pages in the background)
// and give it back empty: SDL's renderer draws on into nothing meanwhile, paced as ever, and
// SDL does not notice the return. The page asks for the context back and notes its return; the
// next flip then makes a new renderer, and the display builds the textures on it anew.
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

// The page's canvas as the game's window, made at the game's own size; SDL keeps its pixels as
// many as the page shows.
SDL_Window* OpenCanvasWindow(int width, int height, const char* title) {
  WatchCanvasContext();
  return SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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

}  // namespace

void ChooseVideoDriver() { OfferOnlyVisibleVideoDrivers(); }

SDL_Renderer* OpenScreen(int width, int height, const char* title) {
  OpenWindowScreen(screen, OpenCanvasWindow, width, height, title);
  return screen.renderer;
}

void RefitScreen(bool texturesLost) { FitPictureToWindow(screen, texturesLost); }

void PresentNow() { PresentWindowScreen(screen); }

// The browser's animation frames are the beat: nothing to wait for.
void PresentAndWait() {
  RemakeRendererIfContextCameBack();
  PresentNow();
}

void KeepTheBeat() { RemakeRendererIfContextCameBack(); }

void CloseScreen() { CloseWindowScreen(screen); }

}  // namespace platform::port
