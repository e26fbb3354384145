#pragma once
// Pacing of the flip like a vertical blank, whatever the driver's present does. Pictures go out
// on a grid of beats one refresh period apart: one picture a beat at most, a beat that was missed
// (a late pass, a sleep that overslept, a stall) is skipped and never made up, and the next
// present never comes within half a period of the last one's end.
// - A present that came back at once showed its picture then: the pacer waits for the first beat
//   of its own grid that is at least half a period away. The grid runs on by whole periods from
//   where it started, so oversleeping does not slow the game down.
// - A present that waited (for the driver's vertical blank) showed its picture at that blank,
//   which becomes the grid's beat. The next present is then called three quarters of a period
//   later: still before the driver's next blank, even on a driver whose rhythm is a little faster
//   than the period (Xvfb's is 16.0 ms against 16.7), so the driver keeps its own pace and the
//   game does not drop to half of it; and, should the driver not wait that time, the picture
//   still comes three quarters of a period or more after the last.
// - A pass that shows nothing (the game without the input focus) waits for the next beat too, so
//   the game keeps its pace instead of racing.
#include <chrono>

namespace platform {

class FlipPacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FlipPacer(Clock::duration period) : period_(period) {}

  // How long to wait after a present that began at `began` and returned at `ended`.
  Clock::duration WaitAfterPresent(Clock::time_point began, Clock::time_point ended);

  // How long to wait, at `now`, for the next beat after a pass that presented nothing.
  Clock::duration WaitForNextBeat(Clock::time_point now);

 private:
  Clock::duration period_;
  Clock::time_point beat_{};  // the beat of the last picture, or of the one waited for
  bool started_ = false;
  bool followingDriver_ = false;  // the last present waited for the driver's blank
};

}  // namespace platform
