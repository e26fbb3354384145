#pragma once
// What the platform's services share behind the game's back: the renderer that every picture
// goes through, the screen's size and focus, the textures kept on the renderer, and what the
// start-up and the close-down (start_and_close.cpp) ask of each service.
#include <SDL.h>

#include "platform/core/sprite_geometry.h"
#include "platform/platform.h"

namespace platform {

constexpr SDL_Color ToSdlColour(Colour colour) {
  return {static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
          static_cast<Uint8>((colour >> 16) & 0xFF), 255};
}

constexpr SDL_Rect ToSdlRect(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

SDL_Renderer* CurrentRenderer();  // null while no display is open
int ScreenWidth();
int ScreenHeight();
bool DisplayHasFocus();
// Takes in the window's events: focus, and a renderer whose device was lost.
void HandlePendingEvents();

// Textures belong to the renderer: they are built when the display opens, and again whenever
// the renderer lost them. A renderer whose device was reset keeps the textures' handles, which
// each build frees first; a renderer that the port made anew (port.h) took them with the old
// one, and they are only forgotten.
void BuildSpriteTextures();
void BuildFontTexture();
void ForgetSpriteTextures();
void ForgetFontTexture();

// The close-down of each service, in start_and_close.cpp's order: each frees what it made.
void FreeFontTexture();
void FreeSprites();
void CloseDisplay();

// When a stop signal came (Ctrl+C, kill, a closed terminal), ends the game through its
// close-down with exit code 128 + the signal's number.
void EndOnStopSignal();

}  // namespace platform
