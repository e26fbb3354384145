/*
 * Makes and drives an SDL virtual joystick. The constructor attaches it and opens it, keeping its
 * instance id. Press, Release and SetAxis set its state through the opened handle. Unplug, which
 * the destructor also runs, closes and detaches it only while SDL still lists that id.
 */
#include "tests/support/virtual_pad.h"

VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Virtual test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  // If the attach fails, joystick_ stays null, so Plugged() reports false and Unplug does nothing.
  if (index < 0) return;
  id_ = SDL_JoystickGetDeviceInstanceID(index);
  joystick_ = SDL_JoystickOpen(index);
}

VirtualPad::~VirtualPad() { Unplug(); }

void VirtualPad::Unplug() {
  if (const int index = DeviceIndex(); index >= 0) {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index);
  }
  joystick_ = nullptr;
}

int VirtualPad::DeviceIndex() const {
  if (!joystick_) return -1;
  for (int index = 0; index < SDL_NumJoysticks(); ++index)
    if (SDL_JoystickGetDeviceInstanceID(index) == id_) return index;
  return -1;
}

// The virtual joystick's buttons and axes are numbered as SDL's layout numbers them, since it
// was made with all of them in that order.
void VirtualPad::Press(SDL_GameControllerButton button) const {
  SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
}

void VirtualPad::Release(SDL_GameControllerButton button) const {
  SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
}

void VirtualPad::SetAxis(SDL_GameControllerAxis axis, Sint16 value) const {
  SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}
