#pragma once
// Keys that the desktop's system would take from a full-screen game, held while the game is in
// front. Each system answers in a file of its own, chosen by the build:
// ports/linux/linux_keys.cpp and ports/windows/windows_keys.cpp.
#include <SDL.h>

namespace platform {

// Set last when the window opens: Windows drops a keyboard hook that keeps other programs
// waiting, so it is set once the game is about to handle its messages every frame.
void HoldSystemKeys(SDL_Window* window);
void ReleaseSystemKeys();

}  // namespace platform
