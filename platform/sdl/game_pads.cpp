// Game pads through SDL's game-controller support, which lays every pad it knows out alike (its
// mapping database, and the browser's standard mapping). SDL announces each pad as plugged in,
// those already there at start-up too; the pad is opened then and closed when it is pulled out,
// so a direction held on a pad that went away leaves no key held. At a snapshot each open pad is
// read into a PadState and adds the keys it holds; several pads all count.
#include "platform/sdl/game_pads.h"

#include <algorithm>
#include <vector>

#include "platform/core/pad_keys.h"

namespace platform {
namespace {

std::vector<SDL_GameController*> pads;

struct ButtonOnPad {
  PadButton button;
  SDL_GameControllerButton sdlButton;
};
constexpr ButtonOnPad kButtons[] = {
    {PadButton::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {PadButton::South, SDL_CONTROLLER_BUTTON_A},
    {PadButton::Back, SDL_CONTROLLER_BUTTON_BACK},
};

PadState ReadPad(SDL_GameController* pad) {
  PadState state;
  for (const ButtonOnPad& mapped : kButtons)
    if (SDL_GameControllerGetButton(pad, mapped.sdlButton)) state.Hold(mapped.button);
  state.stickX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  state.stickY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  return state;
}

void OpenPad(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // SDL hands out the same pad again when it is already open; it is kept once.
  if (std::find(pads.begin(), pads.end(), pad) != pads.end()) {
    SDL_GameControllerClose(pad);
    return;
  }
  pads.push_back(pad);
}

void ClosePad(SDL_JoystickID id) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
  const auto found = std::find(pads.begin(), pads.end(), pad);
  if (!pad || found == pads.end()) return;
  SDL_GameControllerClose(pad);
  pads.erase(found);
}

}  // namespace

void StartGamePads() {
  pads.clear();
  // SDL would drop a pad's presses while it thinks the window has no focus, and it learns of
  // the focus only a while after the window has it: a press at the start, or one held as the
  // focus comes back, would go unseen until pressed again. The snapshot itself reads every key
  // as released without the focus, so SDL need not.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // A machine without pad support still plays from the keyboard.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void HandleGamePadDevice(const SDL_ControllerDeviceEvent& device) {
  if (device.type == SDL_CONTROLLERDEVICEADDED) OpenPad(device.which);
  if (device.type == SDL_CONTROLLERDEVICEREMOVED) ClosePad(device.which);
}

void AddKeysHeldByGamePads(KeySnapshot& snapshot) {
  // SDL reads the pads when it pumps events; the last pump may lie a refresh back.
  if (!pads.empty()) SDL_GameControllerUpdate();
  for (SDL_GameController* pad : pads) AddKeysHeldByPad(ReadPad(pad), snapshot);
}

void CloseGamePads() {
  for (SDL_GameController* pad : pads) SDL_GameControllerClose(pad);
  pads.clear();
}

}  // namespace platform
