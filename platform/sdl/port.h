#pragma once
// The one place a port plugs in. The SDL adapter (this folder) is the same for every target; what
// differs is where the picture goes, what paces the game, and where the keys come from. Each
// port answers these in files of its own, and the build links exactly one of them:
//   ports/desktop/   a full-screen window on Linux and Windows, paced like a vertical blank
//   ports/browser/   the page's canvas, paced by the browser's animation frames
//   tests/support/   the tests' display in memory, with keys given by the test (test_support)
// The keys and the random values of a player's game come from ports/live/.
#include <SDL.h>

#include <array>

namespace platform::port {

// Start-up, before SDL starts: which video drivers SDL may choose from.
void ChooseVideoDriver();

// Opens the game's screen at width × height and returns its renderer. A port that cannot open
// one ends the game (EndForWantOfDisplay) instead.
SDL_Renderer* OpenScreen(int width, int height, const char* title);

// The screen's size changed, or its renderer lost its textures: the picture is fitted again.
void RefitScreen(bool texturesLost);

// Shows what was drawn at once, without waiting for a beat: the first, black picture.
void PresentNow();

// Shows what was drawn and returns when the next pass may begin.
void PresentAndWait();

// A pass without a picture (no focus) still takes one beat, or the game would race on unseen,
// taking a whole core.
void KeepTheBeat();

// Close-down: frees what OpenScreen made and gives the desktop back its cursor.
void CloseScreen();

// The keys held now, by SDL scan code.
void ReadHeldKeys(std::array<Uint8, SDL_NUM_SCANCODES>& held);

}  // namespace platform::port
