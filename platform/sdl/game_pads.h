#pragma once
// Game pads as part of the keyboard service (game_pads.cpp): pads are opened as SDL reports them
// plugged in, at start-up as later, closed when pulled out, and read at each keyboard snapshot.
#include <SDL.h>

#include "platform/core/key_snapshot.h"

namespace platform {

void StartGamePads();
// For the display's event loop: a pad plugged in or pulled out.
void HandleGamePadDevice(const SDL_ControllerDeviceEvent& device);
// Marks in the snapshot every key that any open pad holds.
void AddKeysHeldByGamePads(KeySnapshot& snapshot);
// Before SDL quits: the pads it is about to close are forgotten.
void CloseGamePads();

}  // namespace platform
