// The pad's buttons and stick as keys. The d-pad and the left stick are the arrows, the south
// face button is Space (fire), Back is Escape (end the game). The stick counts along each axis on
// its own once pushed more than a quarter of its travel, so a stick held between two directions
// is a diagonal, two arrows at once as on the keyboard, and a worn stick that rests a little off
// centre moves nothing.
#include "platform/core/pad_keys.h"

namespace platform {
namespace {

struct ButtonKey {
  PadButton button;
  KeyCode key;
};
constexpr ButtonKey kButtonKeys[] = {
    {PadButton::DpadUp, kKeyUp},     {PadButton::DpadDown, kKeyDown},
    {PadButton::DpadLeft, kKeyLeft}, {PadButton::DpadRight, kKeyRight},
    {PadButton::South, kKeySpace},   {PadButton::Back, kKeyEscape},
};

constexpr int kDeadZone = 32768 / 4;

enum class Axis : std::uint8_t { X, Y };
struct StickKey {
  Axis axis;
  int sign;  // the direction along the axis: +1 right or down, -1 left or up
  KeyCode key;
};
constexpr StickKey kStickKeys[] = {{Axis::X, +1, kKeyRight},
                                   {Axis::X, -1, kKeyLeft},
                                   {Axis::Y, +1, kKeyDown},
                                   {Axis::Y, -1, kKeyUp}};

bool StickHolds(const PadState& pad, const StickKey& direction) {
  const int value = direction.axis == Axis::X ? pad.stickX : pad.stickY;
  return value * direction.sign > kDeadZone;
}

}  // namespace

bool PadHoldsKey(const PadState& pad, KeyCode key) {
  for (const ButtonKey& mapped : kButtonKeys)
    if (mapped.key == key && pad.held[static_cast<std::size_t>(mapped.button)]) return true;
  for (const StickKey& direction : kStickKeys)
    if (direction.key == key && StickHolds(pad, direction)) return true;
  return false;
}

}  // namespace platform
