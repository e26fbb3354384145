// The pad's buttons and left stick as the game's keys, before any SDL: each mapped button holds
// its key, the stick holds an arrow only past a quarter of its travel, and past it on both axes
// it holds two arrows, a diagonal.
#include "platform/core/pad_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "game/types.h"

namespace {

using platform::PadButton;
using platform::PadState;

// Every key code the snapshot can hold, looked at after the pad marked its keys.
std::set<KeyCode> KeysHeld(const PadState& pad) {
  platform::KeySnapshot snapshot;
  platform::AddKeysHeldByPad(pad, snapshot);
  std::set<KeyCode> held;
  for (KeyCode key = 0; key < platform::kKeyCodeCount; ++key)
    if (snapshot.Held(key)) held.insert(key);
  return held;
}

constexpr KeyCode Up = KeyArrowUp, Left = KeyArrowLeft, Right = KeyArrowRight, Down = KeyArrowDown,
                  Space = KeySpace, Escape = KeyEscape;

TEST(PadKeys, EachMappedButtonHoldsItsOwnKeyAlone) {
  const struct {
    PadButton button;
    KeyCode key;
  } cases[] = {
      {PadButton::DpadUp, Up},       {PadButton::DpadDown, Down}, {PadButton::DpadLeft, Left},
      {PadButton::DpadRight, Right}, {PadButton::South, Space},   {PadButton::Back, Escape},
  };
  for (const auto& c : cases) {
    PadState pad;
    pad.Hold(c.button);
    EXPECT_EQ(KeysHeld(pad), std::set<KeyCode>{c.key}) << static_cast<int>(c.button);
  }
}

TEST(PadKeys, AnUntouchedPadHoldsNothingAndKeysBeyondTheSixAreNeverHeld) {
  EXPECT_TRUE(KeysHeld(PadState{}).empty());
  PadState everything;
  everything.held.fill(true);
  everything.stickX = 32767;
  everything.stickY = 32767;
  // Not Enter, nor the keypad's arrows (72, 75, 77, 80), which share the arrows' second byte.
  EXPECT_EQ(KeysHeld(everything), (std::set<KeyCode>{Up, Down, Left, Right, Space, Escape}));
}

TEST(PadKeys, TheStickHoldsAnArrowOnlyPastAQuarterOfItsTravel) {
  const struct {
    const char* name;
    int x, y;
    std::set<KeyCode> held;
  } cases[] = {
      {"centred", 0, 0, {}},
      {"resting a little off centre", 3000, -2500, {}},
      {"right at the dead zone's edge", 8192, 0, {}},
      {"right just past it", 8193, 0, {Right}},
      {"left at the edge", -8192, 0, {}},
      {"left just past it", -8193, 0, {Left}},
      {"full left", -32768, 0, {Left}},
      {"full right", 32767, 0, {Right}},
      {"down (y grows downwards)", 0, 20000, {Down}},
      {"full up", 0, -32768, {Up}},
      {"diagonal down and right", 23170, 23170, {Right, Down}},
      {"diagonal up and left", -23170, -23170, {Left, Up}},
      {"mostly right, a little down: right alone", 30000, 8000, {Right}},
      {"mostly up, a little left: up alone", -6000, -30000, {Up}},
  };
  for (const auto& c : cases) {
    PadState pad;
    pad.stickX = static_cast<std::int16_t>(c.x);
    pad.stickY = static_cast<std::int16_t>(c.y);
    EXPECT_EQ(KeysHeld(pad), c.held) << c.name;
  }
}

TEST(PadKeys, StickAndButtonsAddUp) {
  PadState pad;
  pad.stickX = -32768;
  pad.Hold(PadButton::DpadRight);  // opposite arrows held together; the game cancels them
  pad.Hold(PadButton::South);
  EXPECT_EQ(KeysHeld(pad), (std::set<KeyCode>{Left, Right, Space}));
}

}  // namespace
