#include "platform/flip_pacing.h"

namespace platform {

FlipPacer::Clock::duration FlipPacer::WaitAfterPresent(Clock::time_point began,
                                                       Clock::time_point ended) {
  // Drawing the picture inside the present takes a millisecond or two; a present that took a
  // quarter of a period waited for the driver's blank (or was held up as long, which shows the
  // picture as late as a blank would).
  if (ended - began >= period_ / 4) {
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
  // The next beat of the grid, if it is at least three quarters of a period away: a picture a
  // little late (a sleep that overslept a bit) keeps the grid, so the game keeps its rate. One
  // later than that (a slow pass, a stall, a clock that jumped) missed its beat: rather than
  // show the next picture soon after it, or skip a second beat as well, the grid starts again
  // from it, and the next picture comes one whole period later. The first picture starts the
  // grid too.
  const Clock::time_point next = beat_ + period_;
  if (started_ && next >= now + period_ * 3 / 4 && next <= now + period_ * 3 / 2) {
    beat_ = next;
  } else {
    beat_ = now + period_;
    started_ = true;
  }
  return beat_ - now;
}

}  // namespace platform
