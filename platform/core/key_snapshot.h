#pragma once
// The keys held at one snapshot, by the game's own key codes (platform.h), so that a key test
// is one look-up. The keyboard and the game pads each mark what they hold; a key is down when
// any of them holds it.
#include <bitset>

#include "platform/platform.h"

namespace platform {

// Every PC scan code the game can name, the extended keys at 128 and up included.
inline constexpr KeyCode kKeyCodeCount = 256;

class KeySnapshot {
 public:
  void ReleaseAll() { held_.reset(); }
  // Numbers that name no key are neither held nor marked.
  void Hold(KeyCode key) {
    if (Names(key)) held_.set(static_cast<std::size_t>(key));
  }
  bool Held(KeyCode key) const { return Names(key) && held_.test(static_cast<std::size_t>(key)); }

 private:
  static bool Names(KeyCode key) { return key >= 0 && key < kKeyCodeCount; }
  std::bitset<kKeyCodeCount> held_;
};

}  // namespace platform
