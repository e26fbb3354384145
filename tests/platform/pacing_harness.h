#pragma once
// The flip's pacer played against scripted drivers, for the pacing tests: a clock that only moves
// when the script says so, a present that returns at once or waits for a blank of its own,
// displays of other refresh rates, a game whose pass is slow or sometimes runs late, sleeps that
// sometimes oversleep, a clock that jumps.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/flip_pacing.h"

namespace pacing_harness {

using namespace std::chrono_literals;
using platform::FlipPacer;
using Duration = FlipPacer::Clock::duration;
using TimePoint = FlipPacer::Clock::time_point;

constexpr Duration Period = 16'667us;  // 60 Hz, as the game assumes when the screen reports none
constexpr Duration Beat = FlipPacer::kBeat;
constexpr Duration Work = 1ms;  // the game's own share of a pass
constexpr Duration QuickPresent = 50us;

// A driver's present: when a present called at `now`, in pass `pass`, returns.
using Present = std::function<TimePoint(TimePoint now, int pass)>;

// A present that never waits.
TimePoint Immediate(TimePoint now, int);

// A present that waits for the driver's next blank, on a grid of `blank` from time zero, in
// the passes where `waits` says so.
Present BlankEvery(
    Duration blank, std::function<bool(int pass)> waits = [](int) { return true; });

// A present that waits only while the picture before it still waits for its blank, as Mesa's
// software GL under Xvfb was seen to do: each picture goes out at the first blank after its
// present, on a grid of `blank` from time zero.
Present WaitsForThePictureBefore(Duration blank);

struct Regime {
  std::string name;
  Present present;
  Duration refresh = Period;  // the display's, as it reports it
  std::function<Duration(int pass)> work = [](int) { return Work; };
  // How late each sleep wakes; a pass has two, numbered 2 × pass before its present and
  // 2 × pass + 1 before the next pass.
  std::function<Duration(int sleep)> oversleep = [](int) { return 0ms; };
  std::function<Duration(int pass)> clockJump = [](int) { return 0ms; };
  // Whether pictures keep the display's rate, within 5 %; passes that run late past the next
  // beat cost a beat each, as they would with a real vertical blank.
  bool keepsRate = true;
};

inline void PrintTo(const Regime& regime, std::ostream* out) { *out << regime.name; }

struct Played {
  // When each present began and returned (a driver that waits shows the picture then), on a
  // clock that never jumps.
  std::vector<TimePoint> presents;
  std::vector<TimePoint> returns;
  std::vector<Duration> waits;  // what the pacer asked for in each pass
  // When each pass began, after the wait that follows the present before it.
  std::vector<TimePoint> passStarts;
};

// Plays `passes` passes of the game: its work, then the flip (the pacer's wait, the present,
// the wait before the next pass). A pass for which `shows` says no presents nothing, as without
// the input focus. Every sleep may oversleep. The pacer reads a clock that may jump; the driver
// and the player's eye go by real time.
Played PlayPasses(
    const Regime& regime, int passes,
    std::function<bool(int pass)> shows = [](int) { return true; });

std::vector<Duration> Intervals(const std::vector<TimePoint>& times);
Duration Median(std::vector<Duration> values);
std::string Milliseconds(Duration d);

void ExpectNoTwoPresentsWithinHalfAPeriod(const std::vector<TimePoint>& presents);

}  // namespace pacing_harness
