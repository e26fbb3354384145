#pragma once
// What a game pad stands in for: the same six keys as the keyboard, by the game's own key codes.
// SDL's game-controller layout names the buttons alike on every pad SDL knows, so one table
// serves them all. This part sees no SDL: the caller reads each pad into a PadState.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/key_snapshot.h"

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

// Marks in the snapshot the keys the pad holds, by a button or by its stick pushed past the
// dead zone: the four arrows, Space and Escape, nothing else.
void AddKeysHeldByPad(const PadState& pad, KeySnapshot& snapshot);

}  // namespace platform
