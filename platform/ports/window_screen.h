#pragma once
// What the ports that show a real window share (the desktop's window): the
// video driver must show a picture; the renderer has vsync where it can; the mouse cursor is
// hidden over it. The close-down undoes all of it.
// The game's picture is scaled to the window as far as it goes with its aspect kept, centred,
// black around it (core/picture_fit.h): by a whole factor the renderer's logical size does it,
// nearest neighbour; by any other the game draws into a texture at the next whole factor above,
// which is reduced smoothly onto the window before each present, so that every game pixel comes
// out the same size.
#include <SDL.h>

#include "platform/core/picture_fit.h"

namespace platform {

struct WindowScreen {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;        // the game's picture
  SDL_Texture* enlarged = nullptr;  // the picture at a whole factor, when that is not the scale
  PictureFit fit{};
};

using WindowOpener = SDL_Window* (*)(int width, int height, const char* title);

// Opens the window that `openWindow` makes and its renderer into `screen`, or ends the game for
// want of a display. `screen` holds what is made before anything may fail, so that the
// close-down frees it.
void OpenWindowScreen(WindowScreen& screen, WindowOpener openWindow, int width, int height,
                      const char* title);
void CloseWindowScreen(WindowScreen& screen);

// Fits the picture to the window again, after its size changed or its renderer lost its
// textures; the enlarged picture is kept while its size still serves.
void FitPictureToWindow(WindowScreen& screen, bool texturesLost);
// Before a present: the enlarged picture reduced onto the window, where there is one.
void FinishPicture(WindowScreen& screen);
// After it: the next pass draws into the enlarged picture again.
void StartNextPicture(WindowScreen& screen);
// The three at once: the picture shown without waiting for anything.
void PresentWindowScreen(WindowScreen& screen);

}  // namespace platform
