// The browser's port: the game in a browser page. The window is the page's canvas, never
// switched to full screen by SDL: the page sizes it to fit and offers full screen behind a click,
// which is all a browser allows. The game draws its 800 × 600 picture with SDL's software
// renderer into a surface of its own, whose bytes are a 2D canvas's RGBA, and each flip hands the
// page what changed in it since the last (core/picture_changes.h): the page puts those parts into
// a canvas of the picture's size and draws them from there onto its own canvas, enlarged by
// nearest neighbour to the next whole factor at or above the scale to the device pixels the page
// shows the canvas across (page.js, touch-layout.js). The browser reduces it smoothly to them:
// the desktop window's sharp bilinear (window_screen.h), with the smooth step left to the
// browser. At a whole scale nothing is stretched, and the picture shows as drawn.
// So a frame costs the page a few small copies and no WebGL, which many browsers without a GPU
// draw in software at several times the cost; enlarging the whole picture every frame would cost
// the page twice what drawing the scene itself does. A canvas the browser emptied (a 2D context
// lost and given back, the canvas resized) has its settings reset, smoothing on again among them:
// the page then draws the whole picture.
// The browser itself calls in at each animation frame (browser_main.cpp), which keeps the beat,
// so the flip presents without waiting, and a hidden page, which gets no animation frames, stands
// still.
#include <SDL.h>
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/picture_changes.h"
#include "platform/sdl/no_display.h"
#include "platform/sdl/port.h"

namespace platform::port {
namespace {

// JavaScript, which the formatter would break.
// clang-format off
// The picture's bytes are seen in place in the game's memory, through an ImageData made again
// only when that memory grows (its buffer is then a new one). `changes` holds `count` rectangles
// (x, y, width, height).
EM_JS(void, ShowPicture, (const void* pixels, int width, int height, const void* changes,
                          int count), {
  const canvas = Module.canvas;
  let picture = Module.picture;
  if (!picture) {
    const holder = document.createElement('canvas');
    holder.width = width;
    holder.height = height;
    picture = Module.picture = { holder, context: holder.getContext('2d', { alpha: false }) };
  }
  if (!picture.image || picture.image.data.buffer !== HEAPU8.buffer)
    picture.image = new ImageData(
      new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
  const context = canvas.getContext('2d', { alpha: false });
  // Smoothing on again: the canvas was emptied and reset, and needs the whole picture.
  const emptied = context.imageSmoothingEnabled;
  context.imageSmoothingEnabled = false;
  const rects = emptied ? [0, 0, width, height]
                        : HEAP32.subarray(changes >> 2, (changes >> 2) + 4 * count);
  const factor = canvas.width / width;
  const target = factor === 1 ? context : picture.context;
  // All into the holder first: drawing from a canvas changed since the last draw copies it whole.
  for (let i = 0; i < rects.length; i += 4)
    target.putImageData(picture.image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
  if (factor === 1) return;
  for (let i = 0; i < rects.length; i += 4)
    context.drawImage(picture.holder, rects[i], rects[i + 1], rects[i + 2], rects[i + 3],
                      rects[i] * factor, rects[i + 1] * factor, rects[i + 2] * factor,
                      rects[i + 3] * factor);
});

// The whole factor by which `width` pixels reach at least the device pixels that the page shows
// the canvas across; 1 while it is not shown.
EM_JS(int, CanvasFactorOnThePage, (int width), {
  const shown = Math.round(Module.canvas.getBoundingClientRect().width * devicePixelRatio);
  return Math.max(1, Math.min(16, Math.ceil(shown / width)));
});
// clang-format on

SDL_Window* canvasWindow = nullptr;
SDL_Surface* picture = nullptr;
SDL_Renderer* renderer = nullptr;
std::vector<std::uint32_t> shownPicture;     // what the page's canvas shows
std::array<PixelRect, 64> pictureChanges{};  // beyond these, the whole picture
int canvasFactor = 1;

// The canvas at the page's factor, once it is known and each time it changes (the window
// resized, the device turned, the touch controls shown): the picture shown next fills the new
// pixels. The canvas's pixels are the game's business alone (no SDL_WINDOW_ALLOW_HIGHDPI or
// SDL_WINDOW_RESIZABLE, with which SDL would size them after the page's layout), while the page
// sizes the canvas on the screen.
void FollowTheCanvasFactor() {
  if (!canvasWindow || !picture) return;
  const int factor = CanvasFactorOnThePage(picture->w);
  if (factor == canvasFactor) return;
  canvasFactor = factor;
  SDL_SetWindowSize(canvasWindow, picture->w * factor, picture->h * factor);
}

}  // namespace

void ChooseVideoDriver() { OfferOnlyVisibleVideoDrivers(); }

// Each part is kept as soon as it is made, so that a failure's close-down frees what was.
SDL_Renderer* OpenScreen(int width, int height, const char* title) {
  RequireVisibleVideoDriver();
  canvasWindow =
      SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  if (!canvasWindow) EndForWantOfDisplay("cannot open the game's window", SDL_GetError());
  // ABGR8888 lies in memory as the bytes R, G, B, A: an ImageData's order.
  picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!picture) EndForWantOfDisplay("cannot hold the game's picture", SDL_GetError());
  shownPicture.assign(static_cast<std::size_t>(width) * height, 0);
  renderer = SDL_CreateSoftwareRenderer(picture);
  if (!renderer) EndForWantOfDisplay("cannot draw the game's picture", SDL_GetError());
  SDL_ShowCursor(SDL_DISABLE);
  FollowTheCanvasFactor();
  return renderer;
}

// The picture keeps its size whatever the canvas's, and its renderer has no device to lose.
void RefitScreen(bool /*texturesLost*/) {}

// The surface's rows lie a whole picture's width apart: 32 bits a pixel need no padding.
void PresentNow() {
  SDL_RenderFlush(renderer);
  const auto* pixels = static_cast<const std::uint32_t*>(picture->pixels);
  const int count =
      TakePictureChanges(pixels, shownPicture.data(), picture->w, picture->h, pictureChanges);
  ShowPicture(pixels, picture->w, picture->h, pictureChanges.data(), count);
}

// The browser's animation frames are the beat: nothing to wait for.
void PresentAndWait() {
  FollowTheCanvasFactor();
  PresentNow();
}

void KeepTheBeat() { FollowTheCanvasFactor(); }

void CloseScreen() {
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  SDL_FreeSurface(picture);
  picture = nullptr;
  shownPicture = {};
  if (canvasWindow) SDL_DestroyWindow(canvasWindow);
  canvasWindow = nullptr;
  canvasFactor = 1;
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace platform::port
