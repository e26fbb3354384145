#include "platform/flip_pacing.h"

namespace platform {

FlipPacer::Clock::duration FlipPacer::WaitAfterPresent(Clock::time_point began,
                                                       Clock::time_point ended) {
  // A present that returns at once takes well under a millisecond; one that took longer waited
  // for the driver's blank (or was held up as long, which shows the picture as late as a blank).
  const bool driverWaited = ended - began >= period_ / 32;
  if (driverWaited || followingDriver_) {
    // The picture went out as the present returned: that is the beat. After a blank the next
    // present is called early, so that the driver's next blank, even a little sooner than our
    // period, still catches it; and a present that, called so, did not wait starts our own grid.
    beat_ = ended;
    started_ = true;
    followingDriver_ = driverWaited;
    if (driverWaited) return period_ * 3 / 4;
  }
  return WaitForNextBeat(ended);
}

FlipPacer::Clock::duration FlipPacer::WaitForNextBeat(Clock::time_point now) {
  // The first picture starts the grid; so does a clock that went back, which would otherwise
  // leave the next beat far ahead.
  if (!started_ || beat_ > now + period_ / 2) {
    beat_ = now;
    started_ = true;
  }
  // The first beat at least half a period from now: missed beats are skipped, not made up.
  const Clock::duration ahead = now + period_ / 2 - beat_;
  const auto beats =
      ahead <= Clock::duration::zero() ? 1 : (ahead + period_ - Clock::duration(1)) / period_;
  beat_ += beats * period_;
  return beat_ - now;
}

}  // namespace platform
