// The pad's buttons and stick as keys. The d-pad and the left stick are the arrows, the south
// face button is Space (fire), Back is Escape (end the game). The stick counts along each axis on
// its own once pushed more than a quarter of its travel, so a stick held between two directions
// is a diagonal, two arrows at once as on the keyboard, and a worn stick that rests a little off
// centre moves nothing.
#include "platform/core/pad_keys.h"

#include "game/types.h"

namespace platform {
namespace {

struct ButtonKey {
  PadButton button;
  KeyCode key;
};
constexpr ButtonKey kButtonKeys[] = {
    {PadButton::DpadUp, KeyArrowUp},     {PadButton::DpadDown, KeyArrowDown},
    {PadButton::DpadLeft, KeyArrowLeft}, {PadButton::DpadRight, KeyArrowRight},
    {PadButton::South, KeySpace},        {PadButton::Back, KeyEscape},
};

constexpr int kDeadZone = 32768 / 4;

enum class Axis : std::uint8_t { X, Y };
struct StickKey {
  Axis axis;
  int sign;  // the direction along the axis: +1 right or down, -1 left or up
  KeyCode key;
};
constexpr StickKey kStickKeys[] = {{Axis::X, +1, KeyArrowRight},
                                   {Axis::X, -1, KeyArrowLeft},
                                   {Axis::Y, +1, KeyArrowDown},
                                   {Axis::Y, -1, KeyArrowUp}};

bool StickHolds(const PadState& pad, const StickKey& direction) {
  const int value = direction.axis == Axis::X ? pad.stickX : pad.stickY;
  return value * direction.sign > kDeadZone;
}

}  // namespace

void AddKeysHeldByPad(const PadState& pad, KeySnapshot& snapshot) {
  for (const ButtonKey& mapped : kButtonKeys)
    if (pad.held[static_cast<std::size_t>(mapped.button)]) snapshot.Hold(mapped.key);
  for (const StickKey& direction : kStickKeys)
    if (StickHolds(pad, direction)) snapshot.Hold(direction.key);
}

}  // namespace platform
