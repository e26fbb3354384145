// The browser's port: the game in a browser page. The window is the page's canvas, never
// switched to full screen by SDL: the page sizes it to fit and offers full screen behind a click,
// which is all a browser allows. The page lays the picture out whole in CSS and in device pixels
// (page.js, touch-layout.js).
// The game draws its 800 × 600 picture in memory, with SDL's software renderer: no WebGL, which
// a phone's or a GPU-less browser's processor would have to draw, pixel by pixel, at the
// canvas's full size each frame. The canvas holds exactly the device pixels it is shown across,
// and each pass hands it only the tiles of the picture that changed, mixed onto those pixels
// (core/device_picture.h): every game pixel the same size whatever the scale, and nothing for
// the browser to stretch.
// The browser itself calls in at each animation frame (browser_main.cpp), which keeps the beat
// and shows each pass's picture as the pass ends, so the flip neither presents nor waits, and a
// hidden page, which gets no animation frames, stands still.
//
// A browser may take a canvas's pixels away (2D contexts too, when memory runs short) and give
// it back empty: the page notes the return, and the next picture is handed over whole.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>

#include "platform/core/device_picture.h"
#include "platform/core/picture_damage.h"
#include "platform/sdl/port.h"

namespace platform::port {
namespace {

struct CanvasScreen {
  SDL_Window* window = nullptr;
  SDL_Surface* picture = nullptr;  // the game's, in memory, in its sprites' format
  SDL_Renderer* renderer = nullptr;
  DevicePicture onDevice;
  PictureDamage damage;  // what was drawn on the picture, for its next clear and comparison
};

CanvasScreen screen;

// JavaScript, which the formatter would break.
// clang-format off
EM_JS(void, WatchCanvasContext, (), {
  Module.canvasContextCameBack = false;
  Module.canvas.addEventListener('contextrestored', () => {
    Module.canvasContextCameBack = true;
  });
});

EM_JS(bool, TakeCanvasContextCameBack, (), {
  const cameBack = Module.canvasContextCameBack;
  Module.canvasContextCameBack = false;
  return cameBack;
});

// The device pixels the page shows the canvas across (0 × 0 while it is not shown).
EM_JS(void, DevicePixelsOfTheCanvas, (int* width, int* height), {
  const box = Module.canvas.getBoundingClientRect();
  HEAP32[width >> 2] = Math.round(box.width * devicePixelRatio);
  HEAP32[height >> 2] = Math.round(box.height * devicePixelRatio);
});

// Copies the rectangles (x, y, w, h each) of the device picture at `pixels` onto the canvas,
// sized to it first where it is not. The image over the module's memory is made again only when
// that memory or the picture moved.
EM_JS(void, ShowOnCanvas, (const void* pixels, int width, int height, const int* rects,
                           int count), {
  const canvas = Module.canvas;
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  if (!Module.canvasContext) Module.canvasContext = canvas.getContext('2d', { alpha: false });
  const context = Module.canvasContext;
  let image = Module.canvasImage;
  if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels ||
      image.width !== width || image.height !== height) {
    image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                          width, height);
    Module.canvasImage = image;
  }
  for (let i = 0; i < count; ++i) {
    const r = (rects >> 2) + 4 * i;
    context.putImageData(image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
  }
});
// clang-format on

// The game's picture onto the canvas: what changed since the last, or everything when the
// canvas's size on the screen changed (the window resized, the device turned, the touch
// controls shown) or its pixels came back empty.
void ShowPicture() {
  if (!screen.picture) return;
  int width = 0, height = 0;
  DevicePixelsOfTheCanvas(&width, &height);
  if (width <= 0 || height <= 0) return;
  // Beyond a 4K screen's picture the browser enlarges the canvas the rest of the way: a page
  // zoomed far in would otherwise ask for gigabytes.
  width = std::min(width, 3840);
  height = std::min(height, 2880);
  DevicePicture& onDevice = screen.onDevice;
  if (width != onDevice.DeviceWidth() || height != onDevice.DeviceHeight())
    onDevice.Resize(screen.picture->w, screen.picture->h, width, height);
  if (TakeCanvasContextCameBack()) onDevice.RedrawAll();
  const PictureDamage::Changes changes = screen.damage.TakeChanges();
  if (!changes.anywhere) onDevice.CompareOnlyWithin(*changes.rects);
  const auto& changed = onDevice.Update(static_cast<const std::uint32_t*>(screen.picture->pixels),
                                        screen.picture->pitch / 4);
  if (changed.empty()) return;
  static_assert(sizeof(DeviceRect) == 4 * sizeof(int));
  ShowOnCanvas(onDevice.Pixels(), width, height, &changed.front().x,
               static_cast<int>(changed.size()));
}

// The page's canvas as the game's window: SDL reads the keys and the focus from it, and draws
// nothing on it (no SDL_WINDOW_OPENGL: no WebGL context); its pixels are the page's business.
void OpenCanvasWindow(int width, int height, const char* title) {
  RequireVisibleVideoDriver();
  screen.window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  if (!screen.window) EndForWantOfDisplay("cannot open the game's window", SDL_GetError());
}

}  // namespace

void ChooseVideoDriver() { OfferOnlyVisibleVideoDrivers(); }

SDL_Renderer* OpenScreen(int width, int height, const char* title) {
  OpenCanvasWindow(width, height, title);
  SDL_ShowCursor(SDL_DISABLE);
  screen.picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!screen.picture) EndForWantOfDisplay("cannot draw the game's picture", SDL_GetError());
  screen.renderer = SDL_CreateSoftwareRenderer(screen.picture);
  if (!screen.renderer) EndForWantOfDisplay("cannot draw the game's picture", SDL_GetError());
  WatchCanvasContext();
  return screen.renderer;
}

// The canvas follows its size on the page at each picture (ShowPicture).
void RefitScreen(bool /*texturesLost: a renderer in memory loses none*/) {}

// The picture stays in memory from one pass to the next, navy but for the sprites and the
// status line: painting over only those instead of the whole 800 × 600 is most of a pass's
// drawing saved.
void ClearPicture(SDL_Renderer* renderer, SDL_Color colour) {
  const PictureDamage::Clear clear =
      screen.damage.ClearTo(SDL_MapRGB(screen.picture->format, colour.r, colour.g, colour.b));
  if (clear.whole) {
    ClearWholePicture(renderer, colour);
    return;
  }
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
  for (const PixelRect& rect : *clear.rects) {
    const SDL_Rect where{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer, &where);
  }
}

void Drew(const SDL_Rect& where) { screen.damage.Drew({where.x, where.y, where.w, where.h}); }

void PresentNow() { ShowPicture(); }

// The browser's animation frames are the beat: nothing to wait for. Nor anything to show: the
// picture goes to the page at the end of the frame whose pass drew it (browser_main.cpp).
PassEnd PresentAndWait() { return {}; }

PassEnd KeepTheBeat() { return {}; }

void CloseScreen() {
  if (screen.renderer) SDL_DestroyRenderer(screen.renderer);
  if (screen.picture) SDL_FreeSurface(screen.picture);
  if (screen.window) SDL_DestroyWindow(screen.window);
  SDL_ShowCursor(SDL_ENABLE);
  screen = CanvasScreen{};
}

}  // namespace platform::port
