// The tests' display: the game's picture drawn by SDL's software renderer into a surface in
// memory, with a second surface standing for the front buffer, so that a test sees what the
// last flip presented. SDL runs on its dummy video driver, which needs no display. Nothing waits
// for a beat: a test runs its passes as fast as they go.
#include <SDL.h>

#include <cstddef>

#include "platform/sdl/port.h"
#include "tests/support/testing.h"

namespace platform {
namespace {

SDL_Renderer* renderer = nullptr;
SDL_Surface* backBuffer = nullptr;
SDL_Surface* frontBuffer = nullptr;  // kept after CloseDown for the tests to read
int presentedFrames = 0;
bool remakeRenderer = false;

SDL_Surface* MakeBuffer(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

testing::Picture ReadSurface(SDL_Surface* surface) {
  testing::Picture picture;
  if (!surface) return picture;
  picture.width = surface->w;
  picture.height = surface->h;
  picture.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      std::ptrdiff_t{y} * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(row[x], surface->format, &r, &g, &b);
      picture.pixels[static_cast<std::size_t>(y) * surface->w + x] = r | (g << 8) | (b << 16);
    }
  }
  return picture;
}

// As a port whose drawing context was lost and given back: the old renderer goes, with every
// texture made on it, and the adapter hears of the new one.
port::PassEnd EndPass() {
  if (!remakeRenderer) return {};
  remakeRenderer = false;
  SDL_DestroyRenderer(renderer);
  renderer = SDL_CreateSoftwareRenderer(backBuffer);
  return {.rendererMadeAnew = true, .newRenderer = renderer};
}

}  // namespace

namespace port {

void ChooseVideoDriver() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

SDL_Renderer* OpenScreen(int width, int height, const char* /*title*/) {
  backBuffer = MakeBuffer(width, height);
  // Presenting copies the picture: SDL would blend a surface with alpha pixel by pixel.
  SDL_SetSurfaceBlendMode(backBuffer, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(frontBuffer);
  frontBuffer = MakeBuffer(width, height);
  renderer = SDL_CreateSoftwareRenderer(backBuffer);
  presentedFrames = 0;
  remakeRenderer = false;
  return renderer;
}

void RefitScreen(bool /*texturesLost: the surface keeps its size and has no textures*/) {}

void ClearPicture(SDL_Renderer* renderer, SDL_Color colour) { ClearWholePicture(renderer, colour); }

void Drew(const SDL_Rect& /*where*/) {}

void PresentNow() {
  SDL_RenderFlush(renderer);
  SDL_BlitSurface(backBuffer, nullptr, frontBuffer, nullptr);
}

PassEnd PresentAndWait() {
  PresentNow();
  ++presentedFrames;
  return EndPass();
}

PassEnd KeepTheBeat() { return EndPass(); }

void CloseScreen() {
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  SDL_FreeSurface(backBuffer);
  backBuffer = nullptr;
}

}  // namespace port

namespace testing {

int PresentedFrames() { return presentedFrames; }

void MakeRendererAnewAtNextFlip() { remakeRenderer = true; }

Picture BackBuffer() {
  if (renderer) SDL_RenderFlush(renderer);
  return ReadSurface(backBuffer);
}

Picture FrontBuffer() { return ReadSurface(frontBuffer); }

}  // namespace testing
}  // namespace platform
