// On Windows the logo keys would open the Start menu over the game (windows_logo_key.cpp).
#include "platform/ports/desktop/system_keys.h"
#include "platform/ports/windows/windows_logo_key.h"

namespace platform {

void HoldSystemKeys(SDL_Window* window) { HoldWindowsLogoKeys(window); }
void ReleaseSystemKeys() { ReleaseWindowsLogoKeys(); }

}  // namespace platform
