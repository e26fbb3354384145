// The display. The game draws in its own coordinates (800 × 600) through one SDL_Renderer, which
// the port opens (port.h): on the desktop a full-screen window with vsync, in a browser the
// page's canvas, in the tests a surface in memory. Sprites and glyphs are textures made once, so
// a frame is a clear and a few dozen copies. Flip handles the window's events, acts on a stop
// signal, and has the port present the picture and keep the pace; where the port had to make its
// renderer anew meanwhile, the textures are built on the new one. Without the input focus
// nothing is drawn or presented, yet each pass still takes a beat.
#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/display_internal.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/port.h"

namespace platform {
namespace {

struct Display {
  SDL_Renderer* renderer = nullptr;
  int width = 0;
  int height = 0;
  bool focused = false;
};

Display display;

void ComeBackToForeground(SDL_Window* window) {
  display.focused = true;
  if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(window);
}

// The sprites' and the font's textures, on the current renderer.
void BuildTextures() {
  BuildSpriteTextures();
  BuildFontTexture();
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        ComeBackToForeground(SDL_GetWindowFromID(event.window.windowID));
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) display.focused = false;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) port::RefitScreen(false);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: HandleGamePadDevice(event.cdevice); break;
    case SDL_RENDER_DEVICE_RESET:  // each build lets go of the lost texture first
      port::RefitScreen(true);
      BuildTextures();
      break;
    default:  // quit requests and mouse clicks are not the game's business
      break;
  }
}

// The old renderer is gone, and its textures with it.
void DrawOnRendererMadeAnew(SDL_Renderer* renderer) {
  ForgetSpriteTextures();
  ForgetFontTexture();
  display.renderer = renderer;
  BuildTextures();
}

}  // namespace

SDL_Renderer* CurrentRenderer() { return display.renderer; }
int ScreenWidth() { return display.width; }
int ScreenHeight() { return display.height; }
bool DisplayHasFocus() { return display.focused; }

void HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void OpenDisplay(int width, int height, int /*bitsPerPixel: always 32-bit colour*/,
                 const char* title) {
  display.width = width;
  display.height = height;
  display.renderer = port::OpenScreen(width, height, title);
  display.focused = true;
  // Both buffers start black: clear one, show it, clear the other.
  port::ClearPicture(display.renderer, {0, 0, 0, 255});
  port::PresentNow();
  port::ClearPicture(display.renderer, {0, 0, 0, 255});
  BuildTextures();
}

void Flip() {
  // Nothing was drawn in a pass without the focus, so the pass that gets it back has no
  // picture to show yet: the next one will.
  const bool pictureDrawn = display.focused;
  HandlePendingEvents();
  EndOnStopSignal();
  const port::PassEnd end = pictureDrawn && display.focused && display.renderer
                                ? port::PresentAndWait()
                                : port::KeepTheBeat();
  if (end.rendererMadeAnew) DrawOnRendererMadeAnew(end.newRenderer);
}

void ClearBackBuffer(Colour colour) {
  SDL_Renderer* renderer = display.renderer;
  // Without the focus nothing is presented, so nothing is drawn either: the renderer would
  // queue every pass's drawing until the focus came back.
  if (!renderer || !display.focused) return;
  // Bars beside the picture are there only where a logical size scales it: a picture drawn at
  // its own size, or enlarged into a texture of its own, is all playfield.
  int logicalWidth = 0, logicalHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  const SDL_Color c = ToSdlColour(colour);
  if (logicalWidth == 0 || (outputWidth == display.width && outputHeight == display.height)) {
    port::ClearPicture(renderer, c);
    return;
  }
  // A scaled picture: a clear would paint the bars too, so they are cleared black and the
  // playfield is filled.
  port::ClearPicture(renderer, {0, 0, 0, 255});
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  const SDL_Rect playfield{0, 0, display.width, display.height};
  SDL_RenderFillRect(renderer, &playfield);
  port::Drew(playfield);
}

void ClearWholePicture(SDL_Renderer* renderer, SDL_Color colour) {
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
  SDL_RenderClear(renderer);
}

void CloseDisplay() {
  port::CloseScreen();
  display = Display{};
}

}  // namespace platform
