/*
 * Checks ScancodeOf, the table from the game's key codes to SDL scancodes, by calling it directly
 * and comparing against SDL's scancode enum. The cases cover the game's named keys, the extended
 * keys numbered 128 above their twins, and the whole table over codes 0 to 255. Codes that name no
 * key must give SDL_SCANCODE_UNKNOWN.
 */
#include "platform/sdl/key_table.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <set>

#include "game/types.h"

using platform::ScancodeOf;

namespace {

// One row of expectation: the scancode the table must give for a game code.
struct KeyCase {
  platform::KeyCode code;
  SDL_Scancode scancode;
};

TEST(KeyTable, TheGamesKeysHaveTheirPcScanCodes) {
  const KeyCase cases[] = {
      {KeyEscape, SDL_SCANCODE_ESCAPE},    {KeySpace, SDL_SCANCODE_SPACE},
      {KeyArrowUp, SDL_SCANCODE_UP},       {KeyArrowLeft, SDL_SCANCODE_LEFT},
      {KeyArrowRight, SDL_SCANCODE_RIGHT}, {KeyArrowDown, SDL_SCANCODE_DOWN},
  };
  // Streaming the code makes a failing row identifiable among the others.
  for (const KeyCase& c : cases) EXPECT_EQ(ScancodeOf(c.code), c.scancode) << c.code;
}

TEST(KeyTable, ExtendedKeysAreApartFromTheirKeypadTwins) {
  // The keypad's 8 and the Up arrow send the same second byte; only E0 tells them apart.
  const KeyCase cases[] = {
      {72, SDL_SCANCODE_KP_8},      {128 + 72, SDL_SCANCODE_UP},
      {28, SDL_SCANCODE_RETURN},    {128 + 28, SDL_SCANCODE_KP_ENTER},
      {29, SDL_SCANCODE_LCTRL},     {128 + 29, SDL_SCANCODE_RCTRL},
      {83, SDL_SCANCODE_KP_PERIOD}, {128 + 83, SDL_SCANCODE_DELETE},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(ScancodeOf(c.code), c.scancode) << c.code;
}

// Walks every code from 0 to 255 and skips those mapped to SDL_SCANCODE_UNKNOWN; insert's second
// member is false when a scancode was already seen, so two codes on one key fail here.
TEST(KeyTable, CoversAFullKeyboardWithoutSharingAScancode) {
  std::set<SDL_Scancode> seen;
  int mapped = 0;
  for (platform::KeyCode code = 0; code < 256; ++code) {
    const SDL_Scancode scancode = ScancodeOf(code);
    if (scancode == SDL_SCANCODE_UNKNOWN) continue;
    ++mapped;
    EXPECT_TRUE(seen.insert(scancode).second) << "code " << code << " repeats a scancode";
  }
  // The 104 keys of a US keyboard and the extra key beside the left Shift of European ones.
  EXPECT_EQ(mapped, 105);
  // Stepping the enum by one works because SDL numbers A to Z, and F1 to F12, consecutively.
  for (SDL_Scancode letter = SDL_SCANCODE_A; letter <= SDL_SCANCODE_Z;
       letter = static_cast<SDL_Scancode>(letter + 1))
    EXPECT_TRUE(seen.count(letter)) << SDL_GetScancodeName(letter);
  for (SDL_Scancode f = SDL_SCANCODE_F1; f <= SDL_SCANCODE_F12;
       f = static_cast<SDL_Scancode>(f + 1))
    EXPECT_TRUE(seen.count(f)) << SDL_GetScancodeName(f);
}

// -1, 256 and 100000 lie outside 0..255; 0 and 84 lie inside it but must still name no key.
TEST(KeyTable, NumbersOutsideTheTableNameNoKey) {
  for (platform::KeyCode code : {-1, 0, 84, 256, 100000})
    EXPECT_EQ(ScancodeOf(code), SDL_SCANCODE_UNKNOWN) << code;
}

}  // namespace
