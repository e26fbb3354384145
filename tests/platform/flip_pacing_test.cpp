// The flip's pacing against scripted drivers (pacing_harness.h). Whatever the driver does,
// pictures must come as they would from the 60 Hz vertical blank of an 800 × 600 display: one
// picture a beat, each on a refresh of the real display, a missed beat skipped and never made
// up, never two pictures within half a period.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/pacing_harness.h"

using namespace pacing_harness;

namespace {

class EveryRegime : public ::testing::TestWithParam<Regime> {};

// Whatever the driver and the machine do: never two presents within half a period, never a wait
// longer than the next beat but one, and, where passes keep up, the display's pace in the
// pictures shown, when the presents return (within 5 %, as a driver's blank of 16.0 ms is 4 %
// short of the period).
TEST_P(EveryRegime, PresentsKeepTheBeat) {
  const Regime& regime = GetParam();
  const Played played = PlayPasses(regime, 600);
  ExpectNoTwoPresentsWithinHalfAPeriod(played.presents);
  EXPECT_LE(*std::max_element(played.waits.begin(), played.waits.end()), Period * 3 / 2);
  if (!regime.keepsRate) return;
  const Duration median = Median(Intervals(played.returns));
  EXPECT_GE(median, Period * 95 / 100) << Milliseconds(median);
  EXPECT_LE(median, Period * 105 / 100) << Milliseconds(median);
}

bool EveryThird(int pass) { return pass % 3 == 0; }
bool Irregularly(int pass) { return (pass * 7919) % 13 < 6; }  // about half, in no rhythm
// A pass of 12 ms: longer than half a period, still inside one.
Duration SlowEverySeventh(int pass) { return pass % 7 == 0 ? 12ms : Work; }
// A pass of 20 ms: past the refresh its picture was meant for, which is lost.
Duration LateEverySeventh(int pass) { return pass % 7 == 0 ? 20ms : Work; }

INSTANTIATE_TEST_SUITE_P(
    FlipPacing, EveryRegime,
    ::testing::Values(
        Regime{.name = "DriverNeverWaits", .present = Immediate},
        Regime{.name = "DriverWaitsForItsBlank", .present = BlankEvery(Period)},
        Regime{.name = "DriverWaitsOnAFasterRhythm", .present = BlankEvery(16ms)},
        Regime{.name = "DriverWaitsOnASlowerRhythm", .present = BlankEvery(17ms)},
        Regime{.name = "DriverWaitsForThePictureBefore", .present = WaitsForThePictureBefore(16ms)},
        Regime{.name = "DriverWaitsEveryThirdPresent", .present = BlankEvery(16ms, EveryThird)},
        Regime{.name = "DriverWaitsIrregularly", .present = BlankEvery(16ms, Irregularly)},
        // A software renderer that draws the picture inside the present and waits for nothing:
        // a long present is not yet a driver's blank.
        Regime{.name = "SlowPresentsThatNeverWait",
               .present = [](TimePoint now, int) { return now + 5ms; }},
        Regime{.name = "SleepsOversleepAMillisecond",
               .present = Immediate,
               .oversleep = [](int) { return 1ms; }},
        Regime{.name = "SomeSleepsOversleepByHalfAPeriodAndMore",
               .present = Immediate,
               .oversleep = [](int sleep) { return sleep % 10 == 0 ? 12ms : 0ms; }},
        Regime{.name = "SomePassesAreSlow", .present = Immediate, .work = SlowEverySeventh},
        Regime{.name = "SomePassesAreSlowWithADriverThatWaits",
               .present = BlankEvery(16ms),
               .work = SlowEverySeventh},
        Regime{.name = "SomePassesRunLate",
               .present = Immediate,
               .work = LateEverySeventh,
               .keepsRate = false},
        Regime{.name = "SomePassesRunLateWithADriverThatWaits",
               .present = BlankEvery(16ms),
               .work = LateEverySeventh,
               .keepsRate = false},
        Regime{.name = "LatePassesAndSleepsWithADriverThatWaitsIrregularly",
               .present = BlankEvery(16ms, Irregularly),
               .work = [](int pass) { return pass % 7 == 0 ? 9ms : Work; },
               .oversleep = [](int sleep) { return sleep % 5 == 0 ? 3ms : 0ms; },
               .keepsRate = false},
        Regime{.name = "LongStalls",
               .present = Immediate,
               .work = [](int pass) { return pass % 100 == 50 ? 500ms : Work; }},
        Regime{.name = "ClockJumpsForward",
               .present = Immediate,
               .clockJump = [](int pass) { return pass % 100 == 50 ? 3600s : 0s; }},
        Regime{.name = "ClockJumpsBack",
               .present = Immediate,
               .clockJump = [](int pass) { return pass % 100 == 50 ? -3600s : 0s; }},
        Regime{.name = "ClockJumpsWithADriverThatWaits",
               .present = BlankEvery(16ms, Irregularly),
               .clockJump = [](int pass) { return pass % 100 == 50 ? 3600s : 0s; }}),
    [](const auto& info) { return info.param.name; });

// Displays of other rates. The game's speeds are those of a 60 Hz blank, so on a display of
// 60 Hz or more it gets one picture a beat of 1/60 s, each on the first refresh of its beat,
// the refreshes between two pictures as even as the rate allows; under 60 Hz one picture a
// refresh. Whether the driver waits for its blank or the pacer's grid stands in for it.
struct Display {
  std::string name;
  int rate;  // Hz
  bool driverWaits = true;
  std::function<Duration(int pass)> work = [](int) { return Work; };
  std::function<Duration(int sleep)> oversleep = [](int) { return 0ms; };
  std::vector<long> refreshesApart;  // what the intervals between pictures may be
  double picturesPerSecond = 60;
};

void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

class EveryDisplay : public ::testing::TestWithParam<Display> {};

TEST_P(EveryDisplay, PicturesComeOnTheRefreshesOfA60HzBeat) {
  const Display& display = GetParam();
  const Duration refresh = std::chrono::duration_cast<Duration>(1s) / display.rate;
  const Played played =
      PlayPasses(Regime{.name = display.name,
                        .present = display.driverWaits ? BlankEvery(refresh) : Present(Immediate),
                        .refresh = refresh,
                        .work = display.work,
                        .oversleep = display.oversleep},
                 1200);
  // A driver that waits shows the picture when its present returns, one that does not when it
  // is called. The first pictures start the pacer's grid and find out whether the driver waits,
  // so the pictures are counted from the fourth.
  const std::vector<TimePoint>& all = display.driverWaits ? played.returns : played.presents;
  const std::vector<TimePoint> shown(all.begin() + 3, all.end());
  const std::vector<Duration> intervals = Intervals(shown);
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    ASSERT_EQ(intervals[i] % refresh, 0ns)
        << "picture " << i + 2 << " came " << Milliseconds(intervals[i]) << " after the one before";
    ASSERT_TRUE(std::ranges::count(display.refreshesApart, intervals[i] / refresh))
        << "picture " << i + 2 << " came " << intervals[i] / refresh
        << " refreshes after the one before";
  }
  const double seconds = std::chrono::duration<double>(shown.back() - shown.front()).count();
  EXPECT_NEAR((shown.size() - 1) / seconds, display.picturesPerSecond,
              display.picturesPerSecond / 200);
  if (display.picturesPerSecond != 60) return;
  // Each picture on the first refresh of a beat of its own: how far each comes after its beat
  // spreads over less than a refresh (and the rounding of the periods), or two pictures would
  // share a beat or one would be a refresh late.
  std::vector<Duration> fromItsBeat;
  for (std::size_t i = 0; i < shown.size(); ++i)
    fromItsBeat.push_back(shown[i] - shown.front() - static_cast<long>(i) * Beat);
  const auto [earliest, latest] = std::ranges::minmax(fromItsBeat);
  EXPECT_LT(latest - earliest, refresh + refresh / 8) << Milliseconds(latest - earliest);
}

// A pass of 10 to 15 ms: well inside a refresh at 60 Hz, yet most of it.
Duration SlowPass(int pass) { return 10ms + (pass * 7 % 6) * 1ms; }

INSTANTIATE_TEST_SUITE_P(
    FlipPacing, EveryDisplay,
    ::testing::Values(
        Display{.name = "At50Hz", .rate = 50, .refreshesApart = {1}, .picturesPerSecond = 50},
        Display{.name = "At60Hz", .rate = 60, .refreshesApart = {1}},
        Display{
            .name = "At60HzWithSlowPasses", .rate = 60, .work = SlowPass, .refreshesApart = {1}},
        Display{.name = "At60HzWithPassesLongerThanARefresh",
                .rate = 60,
                .work = [](int) { return 20ms; },
                .refreshesApart = {2},
                .picturesPerSecond = 30},
        Display{.name = "At75Hz", .rate = 75, .refreshesApart = {1, 2}},
        Display{.name = "At90Hz", .rate = 90, .refreshesApart = {1, 2}},
        Display{.name = "At120Hz", .rate = 120, .refreshesApart = {2}},
        Display{.name = "At144Hz", .rate = 144, .refreshesApart = {2, 3}},
        Display{.name = "At144HzWithPassesOfMostOfARefresh",
                .rate = 144,
                .work = [](int) { return 6500us; },
                .refreshesApart = {2, 3}},
        Display{.name = "At144HzWithSleepsThatOversleep",
                .rate = 144,
                .oversleep = [](int sleep) { return sleep % 3 ? 1ms : 3ms; },
                .refreshesApart = {2, 3}},
        Display{.name = "At165Hz", .rate = 165, .refreshesApart = {2, 3}},
        Display{.name = "At240Hz", .rate = 240, .refreshesApart = {4}},
        Display{.name = "At50HzWithoutWaiting",
                .rate = 50,
                .driverWaits = false,
                .refreshesApart = {1},
                .picturesPerSecond = 50},
        Display{.name = "At75HzWithoutWaiting",
                .rate = 75,
                .driverWaits = false,
                .refreshesApart = {1, 2}},
        Display{.name = "At144HzWithoutWaiting",
                .rate = 144,
                .driverWaits = false,
                .refreshesApart = {2, 3}},
        Display{.name = "At240HzWithoutWaiting",
                .rate = 240,
                .driverWaits = false,
                .refreshesApart = {4}}),
    [](const auto& info) { return info.param.name; });

// With a driver that never waits, pictures stay on a grid of whole periods. A pass that ends
// before its picture's refresh keeps it. One that ends after it presents at once, and the next
// picture comes on the first refresh of the grid at least half a period away: the missed beats
// are skipped, and no picture comes sooner to make them up. A pass that ends more than a beat
// past its refresh (a stall, for the pacer no different from a clock that jumped on) presents
// one refresh after it ends, as a blank would have it, and the grid goes on from there.
TEST(FlipPacing, AfterALatePassTheNextPictureComesOnTheGrid) {
  constexpr int kLongPass = 100;  // after enough quick passes for the pacer to know them
  constexpr int kPasses = 110;
  // How long before its refresh the pacer lets a pass begin, once it knows the quick ones.
  const Played quick = PlayPasses(Regime{.name = "quick", .present = Immediate}, kPasses);
  const Duration lead = quick.presents[kLongPass] - quick.passStarts[kLongPass];
  ASSERT_GT(lead, Work);
  struct Case {
    Duration late;          // how far past its refresh the long pass ends
    Duration toItsPicture;  // from the refresh it was meant for to its picture
    Duration toTheNextOne;  // from that refresh to the next picture
  };
  for (const Case& c : {
           Case{-1ms, 0ms, Period},
           Case{2ms, 2ms, Period},
           Case{9ms, 9ms, 2 * Period},
           Case{14ms, 14ms, 2 * Period},
           Case{Period + 5ms, 2 * Period + 5ms, 3 * Period + 5ms},
           Case{500ms, 500ms + Period, 500ms + 2 * Period},
       }) {
    const auto work = [&](int pass) { return pass == kLongPass ? lead + c.late : Work; };
    const Played played =
        PlayPasses(Regime{.name = "late", .present = Immediate, .work = work}, kPasses);
    ExpectNoTwoPresentsWithinHalfAPeriod(played.presents);
    const TimePoint refresh = played.presents[kLongPass - 1] + Period;
    EXPECT_EQ(played.presents[kLongPass] - refresh, c.toItsPicture)
        << "a pass that ends " << Milliseconds(c.late) << " late";
    EXPECT_EQ(played.presents[kLongPass + 1] - refresh, c.toTheNextOne)
        << "a pass that ends " << Milliseconds(c.late) << " late";
    for (int i = kLongPass + 2; i < kPasses; ++i)
      EXPECT_EQ(played.presents[i] - played.presents[i - 1], Period)
          << "a pass that ends " << Milliseconds(c.late) << " late, present " << i;
  }
}

// Sleeps that always oversleep a little do not add up: the game keeps the display's rate.
TEST(FlipPacing, OversleepingDoesNotSlowTheGameDown) {
  const Played played = PlayPasses(
      Regime{.name = "oversleep", .present = Immediate, .oversleep = [](int) { return 2ms; }}, 601);
  const Duration took = played.presents.back() - played.presents.front();
  EXPECT_GE(took, Period * 600);
  EXPECT_LE(took, Period * 600 + 4ms);  // the last pass's own oversleep and work
}

// A driver that waits for its blank at the rate it reports, or a little slower, sets the pace
// alone: one picture for each of its blanks, whatever the pass's length up to nearly a refresh:
// a slow machine's pass of 10 to 15 ms still makes the next blank, as with plain vsync.
TEST(FlipPacing, ADriverThatWaitsGetsAPictureEveryBlank) {
  const auto slow = [](int pass) { return 10ms + (pass * 7 % 6) * 1ms; };
  for (const Duration blank : {Period, Duration(17ms)}) {
    for (const auto& [kind, work] :
         {std::pair<std::string, std::function<Duration(int)>>{"quick", [](int) { return Work; }},
          {"10 to 15 ms", slow}}) {
      const Played played =
          PlayPasses(Regime{.name = "vsync", .present = BlankEvery(blank), .work = work}, 100);
      const std::vector<Duration> intervals = Intervals(played.returns);
      for (std::size_t i = 2; i < intervals.size(); ++i)
        ASSERT_EQ(intervals[i], blank)
            << "blank " << Milliseconds(blank) << ", " << kind << " passes, picture " << i + 1;
    }
  }
}

// Mesa's software GL under Xvfb holds a present back only while the picture before it waits for
// its blank, and its blanks come every 16.0 ms against the 16.7 it reports: called just before
// the refresh it is meant for, a present may find it still holding the last picture and wait a
// little. That does not make it the game's pace: the game keeps 60 pictures a second.
TEST(FlipPacing, ADriverWhoseBlanksComeSoonerDoesNotSpeedTheGameUp) {
  for (const auto& [kind, work] :
       {std::pair<std::string, std::function<Duration(int)>>{"quick", [](int) { return Work; }},
        {"10 to 15 ms", [](int pass) { return 10ms + (pass * 7 % 6) * 1ms; }}}) {
    const Played played = PlayPasses(
        Regime{.name = "Mesa", .present = WaitsForThePictureBefore(16ms), .work = work}, 660);
    const std::vector<TimePoint> presents(played.presents.begin() + 60, played.presents.end());
    const double seconds =
        std::chrono::duration<double>(presents.back() - presents.front()).count();
    EXPECT_NEAR((presents.size() - 1) / seconds, 60, 0.6) << kind << " passes";
    ExpectNoTwoPresentsWithinHalfAPeriod(presents);
  }
}

// Without the input focus the game presents nothing, yet each pass still takes one beat instead
// of racing; and the pictures around the time away keep the beat too.
TEST(FlipPacing, PassesWithoutAPictureKeepTheBeat) {
  const auto away = [](int pass) { return pass < 100 || pass >= 400; };
  for (const Regime& regime : {Regime{.name = "no vsync", .present = Immediate},
                               Regime{.name = "vsync", .present = BlankEvery(16ms)}}) {
    const Played played = PlayPasses(regime, 500, away);
    ASSERT_EQ(played.presents.size(), 200u);
    ExpectNoTwoPresentsWithinHalfAPeriod(played.presents);
    const Duration awayFor = played.presents[100] - played.presents[99];
    EXPECT_GE(awayFor, Period * 300) << regime.name;
    EXPECT_LE(awayFor, Period * 302) << regime.name;
  }
}

}  // namespace
