#pragma once
// What a game pad stands in for: the same six keys as the keyboard. SDL's game-controller layout
// names the buttons alike on every pad SDL knows, so one table serves them all. This part sees
// no SDL: the caller reads each pad into a PadState.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

// The buttons that do something, by their place in the layout. Start and the others do nothing:
// the game has no pause or menu.
enum class PadButton : std::uint8_t {
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  South,  // A on most pads, Cross on others
  Back,   // Back, Select or View
};
inline constexpr std::size_t kPadButtonCount = 6;

struct PadState {
  std::array<bool, kPadButtonCount> held{};  // by PadButton
  // The left stick, -32768 to 32767 on each axis; x grows to the right, y downwards.
  std::int16_t stickX = 0;
  std::int16_t stickY = 0;

  void Hold(PadButton button) { held[static_cast<std::size_t>(button)] = true; }
};

// The keys a pad can hold, by their PC scan codes: the four arrows, Space and Escape.
inline constexpr KeyCode kKeyEscape = 1;
inline constexpr KeyCode kKeySpace = 57;
inline constexpr KeyCode kKeyUp = 200;
inline constexpr KeyCode kKeyLeft = 203;
inline constexpr KeyCode kKeyRight = 205;
inline constexpr KeyCode kKeyDown = 208;
inline constexpr std::array<KeyCode, 6> kPadKeys = {kKeyUp,    kKeyDown,  kKeyLeft,
                                                    kKeyRight, kKeySpace, kKeyEscape};

// True when the pad holds the key, by a button or by its stick pushed past the dead zone.
bool PadHoldsKey(const PadState& pad, KeyCode key);

}  // namespace platform
