#pragma once
// A game that nobody can see cannot be played or ended either, so without a display that shows
// a picture the game does not run: it says why in one line on stderr and ends with code 1.
namespace platform {

// Leaves SDL to choose among the video drivers that show a picture, unless a driver was asked
// for (SDL_VIDEODRIVER). Without it SDL falls back to a
// driver that draws into memory, and the game would run on unseen.
void OfferOnlyVisibleVideoDrivers();

// Ends the game as below when SDL's video driver shows nothing (SDL's dummy and offscreen
// drivers, asked for by name).
void RequireVisibleVideoDriver();

// Writes "shooter: <what>: <why>" as one line to stderr, gives back what the display has
// opened, and exits with code 1.
[[noreturn]] void EndForWantOfDisplay(const char* what, const char* why);

}  // namespace platform
