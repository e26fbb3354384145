#pragma once
// What the ports that show a real window share (the desktop's window, the browser's canvas): the
// video driver must show a picture; the renderer has vsync where it can and scales the game's
// picture up whole, nearest neighbour; the mouse cursor is hidden over it. The close-down undoes
// all of it.
#include <SDL.h>

namespace platform {

struct WindowScreen {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

using WindowOpener = SDL_Window* (*)(int width, int height, const char* title);

// Opens the window that `openWindow` makes and its renderer into `screen`, or ends the game for
// want of a display. `screen` holds what is made before anything may fail, so that the
// close-down frees it.
void OpenWindowScreen(WindowScreen& screen, WindowOpener openWindow, int width, int height,
                      const char* title);
void CloseWindowScreen(WindowScreen& screen);

// Makes the screen's renderer anew, at the same logical size, for a window whose drawing
// context was lost and given back empty. The old renderer's textures must be freed first.
void RemakeRenderer(WindowScreen& screen);

}  // namespace platform
