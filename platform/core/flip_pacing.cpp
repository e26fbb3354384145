#include "platform/core/flip_pacing.h"

#include <algorithm>

namespace platform {

FlipPacer::Clock::duration FlipPacer::WaitAfterPresent(Clock::time_point began,
                                                       Clock::time_point ended) {
  // Drawing the picture inside the present takes a few milliseconds at most, more on a busy
  // machine; a present that took half a period waited for the driver's blank (or was held up as
  // long, and its picture went out as late as with a blank). Then the driver paces: the next
  // present is called three quarters of a period after this one began, or at once if that has
  // passed, and waits for the driver's next blank itself, whether that comes a little sooner
  // than our period (Xvfb's 16.0 ms against 16.7) or later. While the driver paces, a present
  // that waited a quarter of a period (called late in the driver's period) still counts.
  const Clock::duration took = ended - began;
  if (took >= period_ / 2 || (followingDriver_ && took >= period_ / 4)) {
    beat_ = ended;
    started_ = true;
    followingDriver_ = true;
    return std::max(Clock::duration::zero(), began + period_ * 3 / 4 - ended);
  }
  // The driver did not wait: our own grid goes on from this picture, or, after the driver paced,
  // starts from it.
  if (followingDriver_) beat_ = ended;
  followingDriver_ = false;
  return WaitForNextBeat(ended);
}

FlipPacer::Clock::duration FlipPacer::WaitForNextBeat(Clock::time_point now) {
  // The first picture starts the grid; so does a clock that went back, which would otherwise
  // leave the next beat far ahead.
  if (!started_ || beat_ > now + period_ / 2) {
    beat_ = now;
    started_ = true;
  }
  // The first beat of the grid at least half a period from now: a picture a little late is
  // followed by one on the next beat, one later than that (a slow pass, a stall, a clock that
  // jumped on) by one on the beat after; beats that were missed are skipped, never made up.
  const Clock::duration ahead = now + period_ / 2 - beat_;
  const auto beats =
      ahead <= Clock::duration::zero() ? 1 : (ahead + period_ - Clock::duration(1)) / period_;
  beat_ += beats * period_;
  return beat_ - now;
}

}  // namespace platform
