// A snapshot holds, by the game's key codes, exactly the keys that the keyboard and the pads
// hold: a key on either is down under its own code and under no other, and a number that names
// no key is never down.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "tests/support/game_fixture.h"
#include "tests/support/virtual_pad.h"

namespace {

std::set<KeyCode> KeysDownFrom(int first, int last) {
  std::set<KeyCode> down;
  for (KeyCode key = first; key <= last; ++key)
    if (platform::KeyDown(key)) down.insert(key);
  return down;
}

TEST_F(GameTest, TheSnapshotHoldsUnderTheGamesKeyCodesWhatKeyboardAndPadHold) {
  VirtualPad pad;
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  RunPasses(1);  // the flip opens the pad
  constexpr KeyCode KeypadEight = 72, RightControl = 128 + 0x1D, F12 = 88;
  const struct {
    const char* name;
    std::initializer_list<SDL_Scancode> keyboard;
    std::initializer_list<SDL_GameControllerButton> buttons;
    Sint16 stickX;
    std::set<KeyCode> down;
  } cases[] = {
      {"nothing held", {}, {}, 0, {}},
      {"keyboard alone, the keypad's 8 apart from Up",
       {SDL_SCANCODE_A, SDL_SCANCODE_KP_8, SDL_SCANCODE_UP, SDL_SCANCODE_RCTRL},
       {},
       0,
       {30, KeypadEight, KeyArrowUp, RightControl}},
      {"pad alone",
       {},
       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_BACK},
       -32768,
       {KeyArrowDown, KeySpace, KeyEscape, KeyArrowLeft}},
      {"keyboard and pad together, one key on both",
       {SDL_SCANCODE_F12, SDL_SCANCODE_RIGHT},
       {SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
       0,
       {F12, KeyArrowRight}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::testing::HoldKeys(c.keyboard);
    for (SDL_GameControllerButton button : c.buttons) pad.Press(button);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, c.stickX);
    platform::TakeKeyboardSnapshot();
    EXPECT_EQ(KeysDownFrom(-300, 600), c.down);
    for (SDL_GameControllerButton button : c.buttons) pad.Release(button);
  }
}

}  // namespace
