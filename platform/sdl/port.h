#pragma once
// The one place a port plugs in, and all that a port sees of the SDL adapter (this folder). The
// adapter is the same for every target; what differs is where the picture goes, what paces the
// game, and where the keys come from. Each port answers these in files of its own, and the
// build links exactly one of them:
//   ports/desktop/   a full-screen window on Linux and Windows, paced like a vertical blank
//   ports/browser/   the page's canvas, paced by the browser's animation frames
//   tests/support/   the tests' display in memory, with keys given by the test (test_support)
// The keys and the random values of a player's game come from ports/live/.
// The adapter calls the port (platform::port below); the port calls back only what the adapter
// offers here (platform:: at the end), and any news it has for the adapter comes back in what
// its calls return.
#include <SDL.h>

#include <array>

namespace platform::port {

// Start-up, before SDL starts: which video drivers SDL may choose from.
void ChooseVideoDriver();

// Opens the game's screen at width × height and returns its renderer. A port that cannot open
// one ends the game (EndForWantOfDisplay) instead.
SDL_Renderer* OpenScreen(int width, int height, const char* title);

// The screen's size changed, or its renderer's device was reset and its textures lost: the
// picture is fitted again.
void RefitScreen(bool texturesLost);

// Clears the whole picture to `colour`. A port whose picture is kept in memory from one pass to
// the next may paint over only what was drawn on it since the last clear (Drew).
void ClearPicture(SDL_Renderer* renderer, SDL_Color colour);

// A sprite or a glyph was copied onto `where` of the picture.
void Drew(const SDL_Rect& where);

// Shows what was drawn at once, without waiting for a beat: the first, black picture.
void PresentNow();

// What a pass's end tells the adapter. A port that had to make its renderer anew (a drawing
// context lost and given back empty) has destroyed the old one, and every texture with it: the
// adapter lets go of its textures without freeing them and builds them on the new renderer.
struct PassEnd {
  bool rendererMadeAnew = false;
  SDL_Renderer* newRenderer = nullptr;  // null where none could be made: nothing is drawn
};

// Shows what was drawn and returns when the next pass may begin.
[[nodiscard]] PassEnd PresentAndWait();

// A pass without a picture (no focus) still takes one beat, or the game would race on unseen,
// taking a whole core.
[[nodiscard]] PassEnd KeepTheBeat();

// Close-down: frees what OpenScreen made and gives the desktop back its cursor.
void CloseScreen();

// The keys held now, by SDL scan code.
void ReadHeldKeys(std::array<Uint8, SDL_NUM_SCANCODES>& held);

}  // namespace platform::port

// What the adapter offers the ports. A game that nobody can see cannot be played or ended
// either, so without a display that shows a picture the game does not run: it says why in one
// line on stderr and ends with code 1.
namespace platform {

// Paints the whole picture `colour`: a port's clear where it keeps nothing of the last picture.
void ClearWholePicture(SDL_Renderer* renderer, SDL_Color colour);

// Leaves SDL to choose among the video drivers that show a picture, unless a driver was asked
// for (SDL_VIDEODRIVER). Without it SDL falls back to a driver that draws into memory, and the
// game would run on unseen.
void OfferOnlyVisibleVideoDrivers();

// Ends the game as below when SDL's video driver shows nothing (SDL's dummy and offscreen
// drivers, asked for by name).
void RequireVisibleVideoDriver();

// Writes "shooter: <what>: <why>" as one line to stderr, gives back what the display has
// opened, and exits with code 1.
[[noreturn]] void EndForWantOfDisplay(const char* what, const char* why);

}  // namespace platform
