// The page's 60 Hz beat against the animation frames of displays of many rates, with timestamps
// that jitter as browsers' do, frames the browser drops, stalls and a page that starts with
// frames all over the place. Whatever the display, the game must get one pass a beat of 1/60 s
// on the refreshes nearest its beats (one a refresh under 60 Hz and at 60 Hz give or take a
// little), never two in one frame, and a missed beat skipped, never made up.
#include "platform/core/animation_frame_beat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::AnimationFrameBeat;

namespace {

constexpr double Beat = AnimationFrameBeat::kBeatMs;
constexpr double Seconds = 30;  // long enough for 60.1 Hz to drift a refresh from 60 Hz

// A display and the browser's frames on it: frame i is due on refresh i, `late(i)` ms off it,
// unless `dropped(i)`. `passesApart` are the refreshes that may lie between two passes.
struct Display {
  std::string name;
  double rate;  // Hz
  std::vector<long> passesApart;
  double passesPerSecond = 60;
  std::function<double(long frame)> late = [](long) { return 0.0; };
  std::function<bool(long frame)> dropped = [](long) { return false; };
  double stallFromMs = 0;  // where the page stood still for two seconds, if it did
  bool even = true;        // each pass within a refresh of its beat
};

void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

constexpr double StallMs = 2000;

struct Frame {
  long refresh;
  double ms;  // the timestamp the browser hands over
  bool pass;
};

std::vector<Frame> PlayFrames(const Display& display) {
  AnimationFrameBeat beat;
  const double refreshMs = 1000 / display.rate;
  std::vector<Frame> frames;
  for (long refresh = 0; refresh * refreshMs < Seconds * 1000; ++refresh) {
    double ms = 5000 + refresh * refreshMs + display.late(refresh);
    if (display.stallFromMs > 0 && refresh * refreshMs >= display.stallFromMs) {
      if (refresh * refreshMs < display.stallFromMs + StallMs) continue;
    }
    if (display.dropped(refresh)) continue;
    frames.push_back({refresh, ms, beat.RunsPass(ms)});
  }
  return frames;
}

// Off by up to `amplitude` ms, in no rhythm.
std::function<double(long)> Jitter(double amplitude) {
  return
      [=](long frame) { return amplitude * (static_cast<double>(frame * 7919 % 201) / 100 - 1); };
}

class BeatOnEveryDisplay : public ::testing::TestWithParam<Display> {};

TEST_P(BeatOnEveryDisplay, PassesComeOnTheRefreshesOfA60HzBeat) {
  const Display& display = GetParam();
  const double refreshMs = 1000 / display.rate;
  const std::vector<Frame> frames = PlayFrames(display);
  // The first second finds out the display's rate.
  std::vector<Frame> passes;
  for (const Frame& frame : frames)
    if (frame.pass && frame.refresh * refreshMs >= 1000) passes.push_back(frame);
  ASSERT_GT(passes.size(), 2U);

  for (std::size_t i = 1; i < passes.size(); ++i) {
    const double fromMs = passes[i - 1].refresh * refreshMs;
    if (fromMs < display.stallFromMs + StallMs && fromMs >= display.stallFromMs - Beat)
      continue;  // across the stall
    const long apart = passes[i].refresh - passes[i - 1].refresh;
    ASSERT_TRUE(std::ranges::count(display.passesApart, apart))
        << "pass " << i << " came " << apart << " refreshes after the one before, at refresh "
        << passes[i].refresh;
  }

  const double shownSeconds = (passes.back().refresh - passes.front().refresh) * refreshMs / 1000 -
                              (display.stallFromMs > 0 ? StallMs / 1000 : 0);
  EXPECT_NEAR((passes.size() - 1) / shownSeconds, display.passesPerSecond,
              display.passesPerSecond / 200);

  if (!display.even) return;
  // Each pass on a refresh of a beat of its own: how far each comes after its beat spreads over
  // less than a refresh, or two passes would share a beat or one would be a refresh late.
  std::vector<double> fromItsBeat;
  for (std::size_t i = 0; i < passes.size(); ++i)
    fromItsBeat.push_back((passes[i].refresh - passes.front().refresh) * refreshMs -
                          static_cast<double>(i) * 1000 / display.passesPerSecond);
  const auto [earliest, latest] = std::ranges::minmax(fromItsBeat);
  EXPECT_LT(latest - earliest, refreshMs * 9 / 8);
}

bool EveryTenth(long frame) { return frame % 10 == 4; }
// Three frames in a row dropped once a second: a hiccup of 33 ms at 120 Hz.
bool HiccupEverySecond(long frame) { return frame % 120 >= 60 && frame % 120 < 63; }
// One frame in seven a millisecond or two early or late.
double SomeOffByTwo(long frame) { return frame % 7 == 3 ? (frame % 2 ? 2.0 : -2.0) : 0.0; }

INSTANTIATE_TEST_SUITE_P(
    AnimationFrameBeat, BeatOnEveryDisplay,
    ::testing::Values(
        Display{.name = "At50Hz", .rate = 50, .passesApart = {1}, .passesPerSecond = 50},
        Display{.name = "At59_9Hz", .rate = 59.9, .passesApart = {1}, .passesPerSecond = 59.9},
        Display{.name = "At60Hz", .rate = 60, .passesApart = {1}},
        Display{.name = "At60_1Hz", .rate = 60.1, .passesApart = {1}, .passesPerSecond = 60.1},
        Display{
            .name = "At60HzFramesOffByUpTo2ms", .rate = 60, .passesApart = {1}, .late = Jitter(2)},
        Display{.name = "At60HzSomeFramesOffBy2ms",
                .rate = 60,
                .passesApart = {1},
                .late = SomeOffByTwo},
        // Frames from a timer on a busy page: gaps of 1 to 33 ms, 16.7 on average.
        Display{.name = "At60HzFromAnIrregularTimer",
                .rate = 60,
                .passesApart = {1},
                .late = Jitter(8)},
        Display{.name = "At59_9HzFramesOffByUpTo1ms",
                .rate = 59.9,
                .passesApart = {1},
                .passesPerSecond = 59.9,
                .late = Jitter(1)},
        Display{.name = "At75Hz", .rate = 75, .passesApart = {1, 2}},
        Display{.name = "At90Hz", .rate = 90, .passesApart = {1, 2}},
        Display{.name = "At119_9Hz", .rate = 119.9, .passesApart = {2}, .passesPerSecond = 59.95},
        Display{.name = "At120Hz", .rate = 120, .passesApart = {2}},
        Display{.name = "At120HzFramesOffByUpTo1_5ms",
                .rate = 120,
                .passesApart = {2},
                .late = Jitter(1.5)},
        Display{.name = "At120HzSomeFramesOffBy2ms",
                .rate = 120,
                .passesApart = {2},
                .late = SomeOffByTwo},
        Display{.name = "At144Hz", .rate = 144, .passesApart = {2, 3}},
        Display{.name = "At144HzFramesOffByUpTo1ms",
                .rate = 144,
                .passesApart = {2, 3},
                .late = Jitter(1)},
        Display{.name = "At165Hz", .rate = 165, .passesApart = {2, 3}},
        Display{.name = "At240Hz", .rate = 240, .passesApart = {4}},
        Display{.name = "At240HzFramesOffByUpTo1ms",
                .rate = 240,
                .passesApart = {4},
                .late = Jitter(1)},
        // A dropped frame's beat goes to the next frame; no frame gets two.
        Display{.name = "At60HzEveryTenthFrameDropped",
                .rate = 60,
                .passesApart = {1, 2},
                .passesPerSecond = 54,
                .dropped = EveryTenth,
                .even = false},
        Display{.name = "At120HzEveryTenthFrameDropped",
                .rate = 120,
                .passesApart = {1, 2, 3},
                .dropped = EveryTenth},
        // The beat missed in a hiccup is skipped: the frames after it get no passes to make up.
        Display{.name = "At120HzAfterHiccups",
                .rate = 120,
                .passesApart = {2, 4, 5},
                .passesPerSecond = 59,
                .dropped = HiccupEverySecond,
                .even = false},
        // Two seconds without frames, then the beat as before, without passes to make up.
        Display{.name = "At60HzAfterAStall",
                .rate = 60,
                .passesApart = {1},
                .stallFromMs = 5000,
                .even = false},
        Display{.name = "At120HzAfterAStall",
                .rate = 120,
                .passesApart = {2},
                .stallFromMs = 5000,
                .even = false},
        Display{.name = "At144HzAfterAStall",
                .rate = 144,
                .passesApart = {2, 3},
                .stallFromMs = 5000,
                .even = false}),
    [](const auto& info) { return info.param.name; });

// A page that is still loading hands over frames far apart and irregular; once they come at the
// display's rate, so do the passes, within a quarter of a second.
TEST(AnimationFrameBeat, FindsTheRateAfterIrregularFramesAtTheStart) {
  AnimationFrameBeat beat;
  double ms = 100;
  for (const double gap : {40.0, 25.0, 70.0, 33.0, 50.0, 16.0, 90.0}) beat.RunsPass(ms += gap);
  std::vector<bool> passes;
  for (int frame = 0; frame < 240; ++frame) passes.push_back(beat.RunsPass(ms += 1000.0 / 120));
  for (std::size_t frame = 30; frame < passes.size(); ++frame)
    ASSERT_NE(passes[frame], passes[frame - 1]) << "120 Hz frame " << frame;
}

// A timestamp handed over twice (two callbacks in one frame) is one frame: one pass at most.
TEST(AnimationFrameBeat, ARepeatedTimestampRunsNoSecondPass) {
  AnimationFrameBeat beat;
  int passes = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const double ms = 1000 + frame * 1000.0 / 60;
    passes += beat.RunsPass(ms) ? 1 : 0;
    EXPECT_FALSE(beat.RunsPass(ms)) << "frame " << frame;
  }
  EXPECT_EQ(passes, 120);
}

}  // namespace
