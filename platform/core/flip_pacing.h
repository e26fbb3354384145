#pragma once
// Pacing of the flip like the vertical blank of an 800 × 600 display at 60 Hz, the beat the
// game's speeds were made for, on whatever display the picture is shown: one picture a beat,
// each on a refresh of the real display, as many refreshes apart as the beats allow (at 144 Hz
// 3, 2, 3, 2, 2 …), never two for one beat, and a missed beat skipped, never made up. A display
// slower than 60 Hz gets one picture a refresh.
// - The wait comes before the present, so the pass that follows a picture has every moment up to
//   the refresh it is meant for; only a pass longer than that misses it.
// - A present that waited for the driver's blank (it took half a refresh or more) puts the
//   driver in charge: the next present is called within the refresh before the one it belongs
//   on (at once after the pass when that is the next, as with plain vsync, but not before three
//   quarters of a refresh after the last present began) and waits for that refresh itself,
//   also where the driver's rhythm is a little slower than the display reports. One that,
//   called so, comes back at once, or at a blank that came sooner than the refresh it reports
//   (Xvfb's 16.0 ms against 16.7), starts our own grid again, so the game keeps its 60 Hz.
// - Otherwise the pacer keeps a grid of refreshes of its own from the first picture, on which
//   sleeps that oversleep do not add up, and presents on it; a picture that came late counts on
//   the nearest refresh of the grid, so the next one is at least half a refresh after it.
// - After a present the next pass waits until it can just make the refresh its picture belongs
//   on (core/pass_lead.h), so that the keyboard snapshot it takes is as fresh as is safe: a key
//   pressed up to a few milliseconds before a refresh is in that refresh's picture.
// - A pass that shows nothing (the game without the input focus) takes its beat too, so the game
//   keeps its pace instead of racing.
#include <chrono>
#include <optional>

#include "platform/core/pass_lead.h"

namespace platform {

class FlipPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // One beat of the 800 × 600 mode's 60 Hz.
  static constexpr Clock::duration kBeat =
      std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / 60;

  explicit FlipPacer(Clock::duration refresh) : refresh_(refresh) {}

  // How long to wait, at `now`, before presenting the next picture.
  Clock::duration WaitBeforePresent(Clock::time_point now);
  // The present of that picture began at `began` and returned at `ended`.
  void Presented(Clock::time_point began, Clock::time_point ended);
  // How long to wait, at `now`, after that present before the next pass begins.
  Clock::duration WaitBeforePass(Clock::time_point now);

  // How long to wait, at `now`, for the next beat after a pass that presents nothing.
  Clock::duration WaitForNextBeat(Clock::time_point now);

 private:
  // The refresh the next picture belongs on: the first whose beat has come.
  Clock::time_point NextRefresh() const;
  // A picture shown at `shown`: on the nearest refresh of our own grid, or, when the driver
  // showed it, on the driver's refresh that ended at `shown`.
  void CountPictureAt(Clock::time_point shown, bool onOwnGrid);
  void StartAt(Clock::time_point now);

  Clock::duration refresh_;
  Clock::time_point lastRefresh_{};  // the refresh of the last picture, or of the last beat kept
  Clock::time_point lastBegan_{};    // when the last present began
  Clock::duration beatLag_{};        // how long before that refresh its beat came
  PassLead lead_;
  // For the pass under way, when it was meant to begin and the refresh it was meant for; unset
  // after a pass that had no picture before it, whose start nobody timed.
  struct TimedPass {
    Clock::time_point begins;
    Clock::time_point refresh;
  };
  std::optional<TimedPass> pass_;
  bool started_ = false;
  bool followingDriver_ = false;  // the last present waited for the driver's blank
};

}  // namespace platform
