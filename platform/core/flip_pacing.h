#pragma once
// Pacing of the flip like a vertical blank, whatever the driver's present does: one picture a
// beat at most, never two within half a period, a beat that was missed never made up.
// - A present that came back at once showed its picture then, and the pacer waits for the next
//   beat of its own grid that is at least half a period away. The grid runs on by whole periods
//   from where it started, so sleeps that oversleep do not slow the game down, and after a late
//   picture (a slow pass, a stall, a clock that jumped) the next one comes on the grid again,
//   the missed beats skipped.
// - A present that took half a period or more waited for the driver's vertical blank: the
//   driver paces. The next present is called three quarters of a period after this one began
//   (at once, after a present that long), and waits for the driver's next blank itself, even
//   if the driver's rhythm is a little faster than the period (Xvfb's is 16.0 ms against 16.7).
//   A present that, called so, does not wait starts our own grid again.
// - A pass that shows nothing (the game without the input focus) waits for the next beat too,
//   so the game keeps its pace instead of racing.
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
