#include "platform/flip_pacing.h"

namespace platform {

FlipPacer::Clock::duration FlipPacer::WaitAfterPresent(Clock::time_point began,
                                                       Clock::time_point ended) {
  // Drawing the picture inside the present takes a few milliseconds at most, more on a busy
  // machine; a present that took half a period waited for the driver's blank (or was held up as
  // long, which shows the picture as late as a blank would). Once the driver paces, a present
  // called half a period after its blank waits for the next one a little less than that.
  const Clock::duration took = ended - began;
  if (took >= period_ / 2 || (followingDriver_ && took >= period_ / 4)) {
    beat_ = ended;
    started_ = true;
    followingDriver_ = true;
    return period_ / 2;
  }
  // Called half a period after a blank, the present did not wait: the driver has stopped pacing,
  // and our own grid goes on from this picture.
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
