// The flip's pacing against scripted drivers: a clock that only moves when the script says so,
// a present that returns at once or waits for a blank of its own, a game whose pass sometimes
// runs late, sleeps that sometimes oversleep. Whatever the driver does, pictures must come as
// they would from a vertical blank: on a grid of beats, one picture a beat at most, a missed beat
// skipped and never made up, never two pictures within half a period.
#include "platform/core/flip_pacing.h"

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
constexpr Duration Work = 1ms;         // the game's own share of a pass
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
  std::function<Duration(int pass)> work = [](int) { return Work; };
  std::function<Duration(int pass)> oversleep = [](int) { return 0ms; };
  std::function<Duration(int pass)> clockJump = [](int) { return 0ms; };
  // Whether pictures keep the display's rate, within 5 %; passes that run late past the next
  // beat cost a beat each, as they would with a real vertical blank.
  bool keepsRate = true;
};

void PrintTo(const Regime& regime, std::ostream* out) { *out << regime.name; }

struct Played {
  std::vector<TimePoint> presents;  // when each present began, on a clock that never jumps
  std::vector<Duration> waits;      // what the pacer asked for after each pass
};

// Plays `passes` passes of the game: its work, then the flip (present, then the pacer's wait).
// A pass for which `shows` says no presents nothing, as without the input focus. The pacer reads
// a clock that may jump; the driver and the player's eye go by real time.
Played PlayPasses(
    const Regime& regime, int passes,
    std::function<bool(int pass)> shows = [](int) { return true; }) {
  FlipPacer pacer(Period);
  Played played;
  TimePoint now{1s};
  Duration jumped{};
  for (int pass = 0; pass < passes; ++pass) {
    jumped += regime.clockJump(pass);
    now += regime.work(pass) + regime.clockJump(pass);
    Duration wait;
    if (shows(pass)) {
      played.presents.push_back(now - jumped);
      const TimePoint began = now;
      now = regime.present(now - jumped, pass) + jumped;
      wait = pacer.WaitAfterPresent(began, now);
    } else {
      wait = pacer.WaitForNextBeat(now);
    }
    played.waits.push_back(wait);
    now += wait + regime.oversleep(pass);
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
// longer than the next beat but one, and, where passes keep up, the display's pace (within 5 %,
// as a driver's blank of 16.0 ms is 4 % short of the period).
TEST_P(EveryRegime, PresentsKeepTheBeat) {
  const Regime& regime = GetParam();
  const Played played = PlayPasses(regime, 600);
  ExpectNoTwoPresentsWithinHalfAPeriod(played.presents);
  EXPECT_LE(*std::max_element(played.waits.begin(), played.waits.end()), Period * 3 / 2);
  if (!regime.keepsRate) return;
  const Duration median = Median(Intervals(played.presents));
  EXPECT_GE(median, Period * 95 / 100) << Milliseconds(median);
  EXPECT_LE(median, Period * 105 / 100) << Milliseconds(median);
}

bool EveryThird(int pass) { return pass % 3 == 0; }
bool Irregularly(int pass) { return (pass * 7919) % 13 < 6; }  // about half, in no rhythm
// Late by 11 ms: past the floor of half a period, so the beat must be skipped.
Duration LateEverySeventh(int pass) { return pass % 7 == 0 ? 12ms : Work; }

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

// With a driver that never waits, pictures stay on a grid of whole periods. After a late pass
// the next picture comes on the first beat at least half a period away: the missed beats are
// skipped, and no picture comes sooner to make them up.
TEST(FlipPacing, AfterALatePassTheNextPictureComesOnTheGrid) {
  for (const Duration lateBy : {3ms, 7ms, 12ms, 40ms, 500ms}) {
    const auto work = [&](int pass) { return pass % 10 == 5 ? Work + lateBy : Work; };
    const Played played =
        PlayPasses(Regime{.name = "late", .present = Immediate, .work = work}, 51);
    ExpectNoTwoPresentsWithinHalfAPeriod(played.presents);
    const TimePoint first = played.presents[1];
    for (std::size_t i = 2; i < played.presents.size(); ++i) {
      const Duration offBeat = (played.presents[i] - first) % Period;
      EXPECT_EQ(offBeat, i % 10 == 5 ? lateBy % Period : 0ms)
          << Milliseconds(lateBy) << " late, present " << i;
      // Skipping more than the missed beats would be a picture lost.
      if (i % 10 == 6) {
        EXPECT_LT(played.presents[i] - played.presents[i - 1], Period * 3 / 2)
            << Milliseconds(lateBy) << " late, present " << i;
      }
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
// at its own rhythm, whether a little faster or slower than the period the pacer assumes.
TEST(FlipPacing, ADriverThatWaitsGetsAPictureEveryBlank) {
  for (const Duration blank : {Duration(16ms), Period, Duration(17ms)}) {
    const Played played = PlayPasses(Regime{.name = "vsync", .present = BlankEvery(blank)}, 100);
    const std::vector<Duration> intervals = Intervals(played.presents);
    for (std::size_t i = 2; i < intervals.size(); ++i)
      ASSERT_EQ(intervals[i], blank) << "blank " << Milliseconds(blank) << ", present " << i;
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
