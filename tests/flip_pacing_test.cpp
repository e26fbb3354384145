// The flip's pacing against scripted drivers: a clock that only moves when the script says so,
// a present that returns at once or waits for a blank of its own, displays of other refresh
// rates, a game whose pass is slow or sometimes runs late, sleeps that sometimes oversleep.
// Whatever the driver does, pictures must come as they would from the 60 Hz vertical blank of
// an 800 × 600 display: one picture a beat, each on a refresh of the real display, a missed beat
// skipped and never made up, never two pictures within half a period.
#include "platform/flip_pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using platform::FlipPacer;

namespace {

using Duration = FlipPacer::Clock::duration;
using TimePoint = FlipPacer::Clock::time_point;

constexpr Duration Period = 16'667us;  // 60 Hz, as the game assumes when the screen reports none
constexpr Duration Beat = FlipPacer::kBeat;
constexpr Duration Work = 1ms;  // the game's own share of a pass
constexpr Duration QuickPresent = 50us;

// A driver's present: when a present called at `now`, in pass `pass`, returns.
using Present = std::function<TimePoint(TimePoint now, int pass)>;

// A present that never waits.
TimePoint Immediate(TimePoint now, int) { return now + QuickPresent; }

// A present that waits for the driver's next blank, on a grid of `blank` from time zero, in
// the passes where `waits` says so.
Present BlankEvery(
    Duration blank, std::function<bool(int pass)> waits = [](int) { return true; }) {
  return [=](TimePoint now, int pass) {
    if (!waits(pass)) return now + QuickPresent;
    const auto since = now.time_since_epoch();
    return TimePoint((since + blank - 1ns) / blank * blank);
  };
}

// A present that waits only while the picture before it still waits for its blank, as Mesa's
// software GL under Xvfb was seen to do: each picture goes out at the first blank after its
// present, on a grid of `blank` from time zero.
Present WaitsForThePictureBefore(Duration blank) {
  auto shown = std::make_shared<TimePoint>();
  return [=](TimePoint now, int) {
    const TimePoint start = std::max(now, *shown);
    *shown = TimePoint((start.time_since_epoch() / blank + 1) * blank);
    return start + QuickPresent;
  };
}

struct Regime {
  std::string name;
  Present present;
  Duration refresh = Period;  // the display's, as it reports it
  std::function<Duration(int pass)> work = [](int) { return Work; };
  std::function<Duration(int pass)> oversleep = [](int) { return 0ms; };
  std::function<Duration(int pass)> clockJump = [](int) { return 0ms; };
  // Whether pictures keep the display's rate, within 5 %; passes that run late past the next
  // beat cost a beat each, as they would with a real vertical blank.
  bool keepsRate = true;
};

void PrintTo(const Regime& regime, std::ostream* out) { *out << regime.name; }

struct Played {
  // When each present began and returned (a driver that waits shows the picture then), on a
  // clock that never jumps.
  std::vector<TimePoint> presents;
  std::vector<TimePoint> returns;
  std::vector<Duration> waits;  // what the pacer asked for in each pass
};

// Plays `passes` passes of the game: its work, then the flip (the pacer's wait, then the
// present). A pass for which `shows` says no presents nothing, as without the input focus. The
// pacer reads a clock that may jump; the driver and the player's eye go by real time.
Played PlayPasses(
    const Regime& regime, int passes,
    std::function<bool(int pass)> shows = [](int) { return true; }) {
  FlipPacer pacer(regime.refresh);
  Played played;
  TimePoint now{1s};
  Duration jumped{};
  for (int pass = 0; pass < passes; ++pass) {
    jumped += regime.clockJump(pass);
    now += regime.work(pass) + regime.clockJump(pass);
    const bool presents = shows(pass);
    const Duration wait = presents ? pacer.WaitBeforePresent(now) : pacer.WaitForNextBeat(now);
    played.waits.push_back(wait);
    now += wait + regime.oversleep(pass);
    if (!presents) continue;
    played.presents.push_back(now - jumped);
    const TimePoint began = now;
    now = regime.present(now - jumped, pass) + jumped;
    played.returns.push_back(now - jumped);
    pacer.Presented(began, now);
  }
  return played;
}

std::vector<Duration> Intervals(const std::vector<TimePoint>& times) {
  std::vector<Duration> intervals;
  for (std::size_t i = 1; i < times.size(); ++i) intervals.push_back(times[i] - times[i - 1]);
  return intervals;
}

Duration Median(std::vector<Duration> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string Milliseconds(Duration d) {
  return std::to_string(std::chrono::duration<double, std::milli>(d).count()) + " ms";
}

void ExpectNoTwoPresentsWithinHalfAPeriod(const std::vector<TimePoint>& presents) {
  const std::vector<Duration> intervals = Intervals(presents);
  for (std::size_t i = 0; i < intervals.size(); ++i)
    ASSERT_GE(intervals[i], Period / 2)
        << "present " << i + 1 << " came " << Milliseconds(intervals[i]) << " after the one before";
}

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
        Regime{.name = "SleepsOversleepAMillisecond",
               .present = Immediate,
               .oversleep = [](int) { return 1ms; }},
        Regime{.name = "SomeSleepsOversleepByHalfAPeriodAndMore",
               .present = Immediate,
               .oversleep = [](int pass) { return pass % 10 == 0 ? 12ms : 0ms; }},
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
               .oversleep = [](int pass) { return pass % 5 == 0 ? 3ms : 0ms; },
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
  std::function<Duration(int pass)> oversleep = [](int) { return 0ms; };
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
                .oversleep = [](int pass) { return pass % 3 ? 1ms : 3ms; },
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

// With a driver that never waits, pictures stay on a grid of whole periods, and a pass that
// ends before its picture's refresh keeps it. One that runs past it presents at once, and the
// next picture comes on the first refresh of the grid at least half a period away: the missed
// beats are skipped, and no picture comes sooner to make them up. A pass more than a beat past
// its refresh (a stall, for the pacer no different from a clock that jumped on) presents one
// refresh after it ends, as a blank would have it, and the grid goes on from there.
TEST(FlipPacing, AfterALatePassTheNextPictureComesOnTheGrid) {
  struct Case {
    Duration pass;
    Duration toItsPicture;  // from the picture before the long pass to the long pass's picture
    Duration toTheNextOne;  // from that one to the next
  };
  const Duration ended = QuickPresent;  // the long pass starts when the present before returns
  for (const Case& c : {
           Case{4ms, Period, Period},
           Case{16ms, Period, Period},
           Case{20ms, ended + 20ms, 2 * Period - (ended + 20ms)},
           Case{30ms, ended + 30ms, 3 * Period - (ended + 30ms)},
           Case{40ms, ended + 40ms + Period, Period},
           Case{500ms, ended + 500ms + Period, Period},
       }) {
    const auto work = [&](int pass) { return pass % 10 == 5 ? c.pass : Work; };
    const Played played =
        PlayPasses(Regime{.name = "late", .present = Immediate, .work = work}, 51);
    ExpectNoTwoPresentsWithinHalfAPeriod(played.presents);
    const std::vector<Duration> intervals = Intervals(played.presents);
    for (std::size_t i = 1; i < intervals.size(); ++i) {
      const Duration expected =
          i % 10 == 4 ? c.toItsPicture : (i % 10 == 5 ? c.toTheNextOne : Period);
      EXPECT_EQ(intervals[i], expected)
          << "a pass of " << Milliseconds(c.pass) << ", present " << i + 1;
    }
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

// A driver that waits for its blank sets the pace alone: one picture for each of its blanks,
// at its own rhythm, whether a little faster or slower than the period the pacer assumes, and
// whatever the pass's length up to nearly a refresh: a slow machine's pass of 10 to 15 ms still
// makes the next blank, as with plain vsync.
TEST(FlipPacing, ADriverThatWaitsGetsAPictureEveryBlank) {
  const auto slow = [](int pass) { return 10ms + (pass * 7 % 6) * 1ms; };
  for (const Duration blank : {Duration(16ms), Period, Duration(17ms)}) {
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
