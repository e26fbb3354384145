// The wait after a present: the next pass begins as late as lets its picture still make the
// refresh it belongs on, so that the keys it reads are fresh. It must neither begin so late that
// the picture misses that refresh nor earlier than the passes just before show it needs; a
// machine that turns slower costs at most the one refresh that shows it, after which the pacer
// gives its passes more room, and takes that room back slowly once they are quick again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/pass_lead.h"
#include "tests/platform/pacing_harness.h"

using namespace pacing_harness;

namespace {

// Enough passes for the pacer to know the game's: a second and a half.
constexpr int kSettled = 90;
// The least room the pacer leaves a picture beyond what its passes take.
constexpr Duration Margin = platform::PassLead::kFloorMargin;

struct Shown {
  std::vector<TimePoint> pictures;  // when each picture showed
  std::vector<Duration> leads;      // how long before it its pass began
};

// A driver that waits shows each picture on the last of its refreshes (a grid of `refresh` from
// time zero) before its present returned; one that never waits, when it is presented.
Shown ShownPictures(const Played& played, bool driverWaits, Duration refresh = Period) {
  Shown shown;
  for (std::size_t i = 0; i < played.presents.size(); ++i) {
    const TimePoint returned = played.returns[i];
    shown.pictures.push_back(driverWaits ? returned - returned.time_since_epoch() % refresh
                                         : played.presents[i]);
    shown.leads.push_back(shown.pictures[i] - played.passStarts[i]);
  }
  return shown;
}

// Refreshes missed between pictures `from` and `to`. With a driver that waits, every picture
// shows on one of the driver's refreshes, and a late one costs a beat: the span the pictures
// cover in beats, to the nearest, against the pictures there are (a picture on the refresh of its
// beat lies less than a refresh after the beat, so the rounding counts each beat once). Without
// one, a late picture shows as soon as it is presented, off the grid of refreshes that the
// others keep.
long MissedRefreshes(const Shown& shown, std::size_t from, std::size_t to, Duration refresh) {
  const double beats = std::chrono::duration<double>(shown.pictures[to] - shown.pictures[from]) /
                       std::chrono::duration<double>(Beat);
  long missed = std::lround(beats) - static_cast<long>(to - from);
  for (std::size_t i = from; i <= to; ++i)
    if ((shown.pictures[i] - shown.pictures[from]) % refresh != 0ns) ++missed;
  return missed;
}

Duration LongestLead(const Shown& shown, std::size_t from, std::size_t to) {
  return *std::max_element(shown.leads.begin() + static_cast<std::ptrdiff_t>(from),
                           shown.leads.begin() + static_cast<std::ptrdiff_t>(to));
}

struct Machine {
  std::string name;
  int rate = 60;  // Hz
  bool driverWaits = true;
  std::function<Duration(int pass)> work = [](int) { return Work; };
  std::function<Duration(int sleep)> oversleep = [](int) { return 0ms; };
  // How long after its refresh the driver's present returns, its thread woken late.
  std::function<Duration(int pass)> returnsLate = [](int) { return 0ms; };
  // The longest a pass may begin before its picture's refresh: what it takes, a late wake-up,
  // the driver's present, and the pacer's smallest margin.
  Duration longestLead;
};

void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

class EveryMachine : public ::testing::TestWithParam<Machine> {};

// Once the pacer knows the passes, every picture makes the refresh of its beat, and no pass
// begins earlier before it than it needs.
TEST_P(EveryMachine, PassesBeginJustInTimeForTheirRefresh) {
  const Machine& machine = GetParam();
  const Duration refresh = std::chrono::duration_cast<Duration>(1s) / machine.rate;
  const Present blank = [=, waits = BlankEvery(refresh)](TimePoint now, int pass) {
    return waits(now, pass) + machine.returnsLate(pass);
  };
  const Played played =
      PlayPasses(Regime{.name = machine.name,
                        .present = machine.driverWaits ? blank : Present(Immediate),
                        .refresh = refresh,
                        .work = machine.work,
                        .oversleep = machine.oversleep},
                 kSettled + 600);
  const Shown shown = ShownPictures(played, machine.driverWaits, refresh);
  const std::size_t last = shown.pictures.size() - 1;
  EXPECT_EQ(MissedRefreshes(shown, kSettled, last, refresh), 0);
  EXPECT_LE(LongestLead(shown, kSettled, last), machine.longestLead)
      << Milliseconds(LongestLead(shown, kSettled, last));
}

INSTANTIATE_TEST_SUITE_P(
    FrameDelay, EveryMachine,
    ::testing::Values(
        Machine{.name = "QuickPassesAt60Hz", .longestLead = Work + Margin + QuickPresent},
        Machine{.name = "QuickPassesWithoutADriverThatWaits",
                .driverWaits = false,
                .longestLead = Work + Margin},
        Machine{.name = "SlowPasses",
                .work = [](int pass) { return 8ms + (pass * 7 % 6) * 1ms; },
                .longestLead = 13ms + Margin + QuickPresent},
        Machine{.name = "SleepsThatOversleep",
                .oversleep = [](int sleep) { return sleep % 3 ? 500us : 1ms; },
                .longestLead = Work + 1ms + Margin + QuickPresent},
        Machine{.name = "PresentsThatReturnLate",
                .returnsLate = [](int pass) { return pass % 7 ? 0ms : 3ms; },
                .longestLead = Work + Margin + QuickPresent},
        Machine{.name = "At144Hz", .rate = 144, .longestLead = Work + Margin + QuickPresent},
        Machine{.name = "At144HzWithoutADriverThatWaits",
                .rate = 144,
                .driverWaits = false,
                .longestLead = Work + Margin},
        Machine{.name = "At144HzWithPassesLongerThanARefresh",
                .rate = 144,
                .work = [](int) { return 9ms; },
                .longestLead = 9ms + Margin + QuickPresent}),
    [](const auto& info) { return info.param.name; });

// A pass that suddenly takes longer than any before it misses its refresh. From then on the
// pacer gives the passes room at once, so that the next ones, as long, make theirs; once the
// passes are quick again it takes the room back over some seconds.
TEST(FrameDelay, AfterAMissedRefreshThePassesGetRoomAndLaterGiveItBack) {
  constexpr int kSlowFrom = kSettled + 60;
  constexpr int kSlowTo = kSlowFrom + 120;  // two seconds of slow passes
  for (const bool driverWaits : {true, false}) {
    const std::string driver = driverWaits ? "a driver that waits" : "a driver that never waits";
    const Played played = PlayPasses(
        Regime{.name = "slower",
               .present = driverWaits ? BlankEvery(Period) : Present(Immediate),
               .work = [](int pass) { return pass >= kSlowFrom && pass < kSlowTo ? 7ms : Work; }},
        kSlowTo + 1200);
    const Shown shown = ShownPictures(played, driverWaits);
    const std::size_t last = shown.pictures.size() - 1;
    EXPECT_EQ(MissedRefreshes(shown, kSettled, kSlowFrom - 1, Period), 0) << driver;
    EXPECT_EQ(MissedRefreshes(shown, kSlowFrom - 1, kSlowFrom, Period), 1) << driver;
    EXPECT_EQ(MissedRefreshes(shown, kSlowFrom + 1, last, Period), 0) << driver;
    // Room at once: the quick passes just after the slow ones begin more than 7 ms ahead.
    EXPECT_GE(shown.leads[kSlowTo + 1], 7ms + Margin) << driver;
    // Given back: twenty seconds later the passes begin within a quarter of a millisecond as
    // late as before the slow ones.
    EXPECT_LE(LongestLead(shown, last - 60, last),
              LongestLead(shown, kSettled, kSlowFrom - 1) + 250us)
        << driver;
  }
}

// A sleep that wakes late once makes its pass miss the refresh, whatever the margin; the pacer
// answers with room for the next passes, so one late wake-up costs one refresh, not a run of
// them.
TEST(FrameDelay, ALateWakeUpCostsOneRefresh) {
  constexpr int kLate = kSettled + 100;
  for (const bool driverWaits : {true, false}) {
    const Played played = PlayPasses(
        Regime{.name = "late wake-up",
               .present = driverWaits ? BlankEvery(Period) : Present(Immediate),
               .oversleep = [](int sleep) { return sleep == 2 * kLate + 1 ? 5ms : 0ms; }},
        kLate + 300);
    const Shown shown = ShownPictures(played, driverWaits);
    EXPECT_EQ(MissedRefreshes(shown, kSettled, shown.pictures.size() - 1, Period), 1)
        << (driverWaits ? "a driver that waits" : "a driver that never waits");
  }
}

}  // namespace
