// The game's entry in a browser page. A page cannot wait inside the game: the browser shows a
// picture and hands over keys only between its calls into it. So the start-up runs here, then
// the browser calls in at each of its animation frames, which come once per display refresh and
// stop while the page is hidden. The game's speeds are those of a 60 Hz display, so a frame runs
// a pass only on the beat of 1/60 s (core/animation_frame_beat.h), told by the frame's own
// timestamp: every frame at 60 Hz, every second one at 120 Hz. The picture a pass drew goes to
// the page before its frame ends, so the browser shows it in that frame: the keys a pass read
// are on the screen one frame after they came, not two. When a pass says the game has ended, it
// closes down and exits with code 0, which the page hears as `Module.onExit`.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "game/frame_loop.h"
#include "platform/core/animation_frame_beat.h"
#include "platform/sdl/port.h"

namespace {

platform::AnimationFrameBeat beat;

// Outside the animation frame: an exit unwinds through the caller, and only a callback that
// Emscripten makes itself (here a timer's) catches that quietly.
void ExitWhenEnded(void* /*unused*/) { emscripten_force_exit(0); }

// Each animation frame; returns whether the page should call again at the next.
EM_BOOL OnAnimationFrame(double frameMs, void* /*unused*/) {
  if (!beat.RunsPass(frameMs)) return EM_TRUE;
  if (RunPass()) {
    platform::port::PresentNow();
    return EM_TRUE;
  }
  ShutDown();
  emscripten_async_call(ExitWhenEnded, nullptr, 0);
  return EM_FALSE;
}

}  // namespace

int main() {
  StartUp();
  emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
}
