// Loaded into the game with LD_PRELOAD by the pad's window tests: it plays a virtual game pad
// inside the game, as a player's hands would. The test writes commands, one a line, to the file
// named by SHOOTER_TEST_PAD_SCRIPT, and keeps appending while the game runs:
//   plug | unplug | press BUTTON | release BUTTON | axis AXIS VALUE
// with SDL's names for buttons and axes ("dpright", "a", "back", "lefty"). The probe reads the
// new lines right after the game starts its pads (so a pad plugged in by the first line is there
// at start-up) and before each look at SDL's events, once or more a pass.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/real_function.h"
#include "tests/support/virtual_pad.h"

namespace {

std::unique_ptr<VirtualPad> pad;

void Run(const std::string& line) {
  std::istringstream words(line);
  std::string command, name;
  int value = 0;
  words >> command >> name >> value;
  if (command == "plug") pad = std::make_unique<VirtualPad>();
  if (command == "unplug") pad.reset();
  if (!pad) return;
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  if (command == "press") pad->Press(button);
  if (command == "release") pad->Release(button);
  if (command == "axis")
    pad->SetAxis(SDL_GameControllerGetAxisFromString(name.c_str()), static_cast<Sint16>(value));
}

// The lines the test has added since the last look; a line not yet ended waits for its end.
void RunNewLines() {
  static const int script = [] {
    const char* path = std::getenv("SHOOTER_TEST_PAD_SCRIPT");
    return path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
  }();
  static std::string pending;
  if (script < 0 || !SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  char buffer[256];
  for (ssize_t got; (got = read(script, buffer, sizeof buffer)) > 0;) pending.append(buffer, got);
  for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
    Run(pending.substr(0, end));
    pending.erase(0, end + 1);
  }
}

}  // namespace

extern "C" {

int SDL_InitSubSystem(Uint32 flags) {
  const int result = Real<int (*)(Uint32)>("SDL_InitSubSystem")(flags);
  RunNewLines();
  return result;
}

int SDL_PollEvent(SDL_Event* event) {
  RunNewLines();
  return Real<int (*)(SDL_Event*)>("SDL_PollEvent")(event);
}

// The pad goes before SDL does, as a pad's driver would.
void SDL_Quit() {
  pad.reset();
  Real<void (*)()>("SDL_Quit")();
}

}  // extern "C"
