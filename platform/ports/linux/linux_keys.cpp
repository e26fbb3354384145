// On Linux desktops every key goes to the window that has the focus: there is nothing to hold.
#include "platform/ports/desktop/system_keys.h"

namespace platform {

void HoldSystemKeys(SDL_Window* /*window*/) {}
void ReleaseSystemKeys() {}

}  // namespace platform
