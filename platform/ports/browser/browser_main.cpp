// The game's entry in a browser page. A page cannot wait inside the game: the browser shows a
// picture and hands over keys only between its calls into it. So the start-up runs here, then
// the browser calls one pass of the frame loop at each of its animation frames, which come once
// per display refresh, as the desktop's flip paces its loop, and stop while the page is hidden.
// When a pass says the game has ended, it closes down and exits with code 0, which the page
// hears as `Module.onExit`.
#include <emscripten.h>

#include "game/frame_loop.h"

namespace {

// The one place where a pass runs: once per animation frame.
void RunPassOnAnimationFrame() {
  if (RunPass()) return;
  emscripten_cancel_main_loop();
  ShutDown();
  emscripten_force_exit(0);
}

}  // namespace

int main() {
  StartUp();
  // 0 frames per second: on the browser's animation frames. It does not return.
  emscripten_set_main_loop(RunPassOnAnimationFrame, 0, true);
}
