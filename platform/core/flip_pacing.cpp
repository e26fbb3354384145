#include "platform/core/flip_pacing.h"

#include <algorithm>

namespace platform {
namespace {

using Duration = FlipPacer::Clock::duration;

// Whole refreshes in `span`, the nearest count, a half counting up.
Duration::rep NearestRefreshes(Duration span, Duration refresh) {
  return (span + refresh / 2) / refresh;
}

}  // namespace

void FlipPacer::StartAt(Clock::time_point now) {
  // The first picture starts the grid; so does a clock that went back (a late picture counts on
  // the refresh nearest to it, which may lie a little ahead), which would otherwise leave the
  // next refresh far ahead, and one that jumped on or a stall more than a beat past the refresh
  // due: when the last picture went out is then unknown, so the next waits a refresh, as a
  // blank would have it.
  if (started_ && now >= lastRefresh_ - refresh_ && now <= NextRefresh() + kBeat) return;
  started_ = true;
  lastRefresh_ = now;
}

FlipPacer::Clock::time_point FlipPacer::NextRefresh() const {
  // A beat that falls within a sixteenth of a refresh before one counts as on it, so that the
  // rounding of the two periods to whole nanoseconds does not add a refresh now and then.
  const Duration untilBeat = kBeat - beatLag_ - refresh_ / 16;
  const Duration::rep refreshes =
      std::max<Duration::rep>(1, (untilBeat + refresh_ - Duration(1)) / refresh_);
  return lastRefresh_ + refreshes * refresh_;
}

void FlipPacer::CountPictureAt(Clock::time_point shown, bool onOwnGrid) {
  const Duration::rep refreshes =
      std::max<Duration::rep>(1, NearestRefreshes(shown - lastRefresh_, refresh_));
  // A present that came back more than a sixteenth of a refresh after the driver's refresh was
  // woken late, its picture shown on that refresh all the same: otherwise the next picture,
  // called just before the refresh it belongs on, would be taken for one the driver did not
  // wait for.
  const Clock::time_point onGrid = lastRefresh_ + refreshes * refresh_;
  lastRefresh_ = onOwnGrid ? onGrid : std::min(shown, onGrid + refresh_ / 16);
  // How long before this refresh the next beat came; a picture early for its beat (a driver
  // whose blanks come a little sooner) counts as on it. Beats that passed meanwhile are skipped.
  const Duration slack = refresh_ / 16;
  const Duration lag = std::max(refreshes * refresh_ - (kBeat - beatLag_), -slack);
  beatLag_ = lag - (lag + slack) / kBeat * kBeat;
}

FlipPacer::Clock::duration FlipPacer::WaitBeforePresent(Clock::time_point now) {
  if (!started_) return Duration::zero();
  if (pass_) {
    lead_.Measured(now - pass_->begins);
    // Without a driver that waits, the picture is shown when it is presented: a pass that ends
    // after its refresh has missed it.
    if (!followingDriver_ && now > pass_->refresh) {
      lead_.Missed();
      pass_.reset();
    }
  }
  StartAt(now);
  const Clock::time_point refresh = NextRefresh();
  if (!followingDriver_) return std::max(Duration::zero(), refresh - now);
  // A driver that waits is called within the refresh before the one the picture belongs on and
  // waits for it itself. When that is the next refresh, at once, as with plain vsync, so that no
  // sleep's late wake-up can make it miss its blank; yet not before three quarters of a refresh
  // after the last present began, so that a driver that does not wait after all shows no two
  // pictures much closer than that. Otherwise an eighth of a refresh past the refresh before,
  // leaving the driver's own work on the picture (a software renderer draws it inside the
  // present) and a late wake-up the rest.
  const Clock::time_point presentAt = refresh - lastRefresh_ > refresh_
                                          ? refresh - refresh_ * 7 / 8
                                          : lastBegan_ + refresh_ * 3 / 4;
  return std::max(Duration::zero(), presentAt - now);
}

void FlipPacer::Presented(Clock::time_point began, Clock::time_point ended) {
  const Duration took = ended - began;
  lastBegan_ = began;
  if (!started_) {
    started_ = true;
    followingDriver_ = took >= refresh_ / 2;
    lastRefresh_ = ended;
    return;
  }
  // Drawing the picture inside the present takes a few milliseconds at most, more on a busy
  // machine; a present that took half a refresh waited for the driver's blank. While the driver
  // paces, a quarter counts, and so does a present that came back on the refresh it was meant
  // for (within a thirty-second of one), or after it: called just before it, as the wait before
  // the pass has it, or late by a slow pass, it had little to wait. A driver whose blanks come
  // sooner than the refresh it reports (Xvfb's 16.0 ms against 16.7) does not pace the game
  // then: its 60 Hz beat does.
  const bool waited = followingDriver_
                          ? took >= refresh_ / 4 || ended >= NextRefresh() - refresh_ / 32
                          : took >= refresh_ / 2;
  if (waited || followingDriver_) {
    // The driver showed the picture when its present returned; one that did not wait, though it
    // had, starts our own grid again from there.
    CountPictureAt(ended, false);
    followingDriver_ = waited;
  } else {
    CountPictureAt(began, true);
  }
  if (pass_) {
    // A picture that came half a refresh or more after the refresh its pass was meant for
    // missed it.
    if (lastRefresh_ - pass_->refresh >= refresh_ / 2)
      lead_.Missed();
    else
      lead_.Made();
  }
  pass_.reset();
}

FlipPacer::Clock::duration FlipPacer::WaitBeforePass(Clock::time_point now) {
  const Clock::time_point refresh = NextRefresh();
  const Duration wait = std::max(Duration::zero(), refresh - lead_.Lead() - now);
  pass_ = TimedPass{now + wait, refresh};
  return wait;
}

FlipPacer::Clock::duration FlipPacer::WaitForNextBeat(Clock::time_point now) {
  pass_.reset();
  StartAt(now);
  const Duration wait = std::max(Duration::zero(), NextRefresh() - now);
  CountPictureAt(now + wait, true);
  return wait;
}

}  // namespace platform
