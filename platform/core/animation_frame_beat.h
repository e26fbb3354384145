#pragma once
// The 60 Hz beat the game's speeds were made for, kept on a browser page's animation frames,
// which come once per display refresh: which frames run a pass. At 60 Hz every frame; at 120 Hz
// every second; at 90 Hz two of three; at 144 Hz as evenly as the refreshes allow (3, 2, 3,
// 2, 2 …); under 60 Hz every frame. Never two passes in one frame, and a beat missed (a frame
// the browser dropped, a stall, a hidden page) is skipped, never made up.
// - The frames' timestamps jitter by a millisecond or two (Firefox rounds them, a busy page's
//   come late), so each gap counts as the whole number of refreshes nearest to it, and the beat
//   is kept on those: a late frame does not move it. At 60 Hz and slower every frame counts,
//   however early: a browser that hands out its frames from a timer (WebKitGTK without a
//   compositor) has gaps of 7 to 30 ms around 16.7.
// - The refresh is measured as the median gap of the last frames (for counting gaps) and then
//   as the time over the refreshes of the last two seconds or so (for the beat): a display
//   within 2 % of a whole number of refreshes a beat (59.9, 60.1, 119.9 Hz) counts as exactly
//   that, so that it gets its steady rhythm and never a skipped or doubled pass.
// - A gap of more than four refreshes is a stall or a hidden page: the beat starts again on the
//   frame after it.
#include <array>
#include <cstddef>

namespace platform {

class AnimationFrameBeat {
 public:
  static constexpr double kBeatMs = 1000.0 / 60;

  // Whether the animation frame whose timestamp is `frameMs` runs a pass.
  bool RunsPass(double frameMs);

 private:
  void NoteGap(double gapMs);
  double MedianGapMs() const;
  // The refresh as the beat counts it: measured over the recent gaps, and a whole fraction of
  // the beat when within 2 % of one.
  double BeatRefreshMs() const;

  static constexpr std::size_t kMedianGaps = 15;
  static constexpr std::size_t kMeasuredGaps = 128;

  std::array<double, kMedianGaps> recentGaps_{};  // a ring, for the median
  std::size_t recentCount_ = 0;
  std::array<double, kMeasuredGaps> measuredGaps_{};  // a ring, stalls left out
  std::size_t measuredCount_ = 0;
  double lastFrameMs_ = 0;
  double untilBeatMs_ = 0;  // from the last frame, counted in whole refreshes, to the next beat
  bool started_ = false;
};

}  // namespace platform
