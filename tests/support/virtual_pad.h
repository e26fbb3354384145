#pragma once
// A game pad without hardware: SDL's virtual joystick, made as a game controller with every
// button and axis of SDL's layout, so that SDL maps it as it maps any pad it knows. Plugged in
// when made, pulled out when it goes (or by Unplug). Its buttons and axes change at SDL's next
// look at its pads, which the game's flip brings.
#include <SDL.h>

class VirtualPad {
 public:
  VirtualPad();  // plugged in; Plugged() tells whether SDL took it
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  void Unplug();
  void Press(SDL_GameControllerButton button) const;
  void Release(SDL_GameControllerButton button) const;
  void SetAxis(SDL_GameControllerAxis axis, Sint16 value) const;

 private:
  int DeviceIndex() const;            // -1 once SDL no longer has it, e.g. after SDL_Quit
  SDL_Joystick* joystick_ = nullptr;  // our own hold on it, for setting its state
  SDL_JoystickID id_ = -1;
};
