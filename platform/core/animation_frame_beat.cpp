#include "platform/core/animation_frame_beat.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A beat that falls this little of a refresh after one counts as on it, so that the rounding
// of fractions never moves a pass to the next frame.
constexpr double kOnTheRefresh = 1.0 / 16;
// How far from a whole number of refreshes a beat a display may be and still count as it.
constexpr double kNearWhole = 0.02;
// A longer gap, in refreshes, is a stall or a hidden page, not a few dropped frames.
constexpr double kStallRefreshes = 4;

}  // namespace

void AnimationFrameBeat::NoteGap(double gapMs) {
  const bool stall = recentCount_ > 0 && gapMs > kStallRefreshes * MedianGapMs();
  recentGaps_[recentCount_ % kMedianGaps] = gapMs;
  ++recentCount_;
  if (stall) return;
  measuredGaps_[measuredCount_ % kMeasuredGaps] = gapMs;
  ++measuredCount_;
}

double AnimationFrameBeat::MedianGapMs() const {
  std::array<double, kMedianGaps> gaps = recentGaps_;
  const auto count = static_cast<std::ptrdiff_t>(std::min(recentCount_, kMedianGaps));
  std::nth_element(gaps.begin(), gaps.begin() + count / 2, gaps.begin() + count);
  return gaps[count / 2];
}

double AnimationFrameBeat::BeatRefreshMs() const {
  // Each gap as the refreshes nearest to it: a late timestamp lengthens one gap and shortens the
  // next by as much, so the sum keeps only the jitter at its two ends.
  const double medianMs = MedianGapMs();
  double totalMs = 0;
  double refreshes = 0;
  for (std::size_t i = 0; i < std::min(measuredCount_, kMeasuredGaps); ++i) {
    totalMs += measuredGaps_[i];
    refreshes += std::max(1.0, std::round(measuredGaps_[i] / medianMs));
  }
  const double perBeat = kBeatMs * refreshes / totalMs;
  const double whole = std::round(perBeat);
  return whole >= 1 && std::abs(perBeat / whole - 1) <= kNearWhole ? kBeatMs / whole
                                                                   : kBeatMs / perBeat;
}

bool AnimationFrameBeat::RunsPass(double frameMs) {
  const double gapMs = frameMs - lastFrameMs_;
  const bool stall = recentCount_ > 0 && gapMs > kStallRefreshes * MedianGapMs();
  if (started_ && gapMs > 0) NoteGap(gapMs);
  if (!started_ || gapMs < 0 || stall) {
    untilBeatMs_ = 0;  // the beat starts again on this frame
  } else if (gapMs > 0) {
    // A frame within half a refresh of the one before shows on the same refresh: no time has
    // passed for the beat. Yet on a display of 60 Hz or slower every frame runs a pass, however
    // early it came: some browsers hand out their frames from a timer, irregularly.
    const double refreshMs = BeatRefreshMs();
    double refreshes = std::round(gapMs / MedianGapMs());
    if (refreshMs >= kBeatMs) refreshes = std::max(1.0, refreshes);
    untilBeatMs_ -= refreshes * refreshMs;
  }
  started_ = true;
  lastFrameMs_ = frameMs;
  const double slackMs = measuredCount_ > 0 ? kOnTheRefresh * BeatRefreshMs() : 0;
  if (untilBeatMs_ > slackMs) return false;
  // Beats that came and went since the last pass are skipped.
  untilBeatMs_ += (std::floor((slackMs - untilBeatMs_) / kBeatMs) + 1) * kBeatMs;
  return true;
}

}  // namespace platform
