/*
 * Implements the scripted drivers, the loop that plays a FlipPacer against them, and helpers that
 * turn recorded times into intervals, medians and assertions. PlayPasses keeps two clocks: `now`,
 * which the pacer reads and which includes every clock jump so far, and `now - jumped`, real time,
 * which the drivers and every recorded time use. In each pass it calls the pacer's
 * WaitBeforePresent or WaitForNextBeat, and, when presenting, Presented and then WaitBeforePass.
 */
#include "tests/platform/pacing_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace pacing_harness {

TimePoint Immediate(TimePoint now, int) { return now + QuickPresent; }

Present BlankEvery(Duration blank, std::function<bool(int pass)> waits) {
  return [=](TimePoint now, int pass) {
    if (!waits(pass)) return now + QuickPresent;
    const auto since = now.time_since_epoch();
    // Rounds up to the next multiple of `blank`; the 1 ns keeps a time already on the grid in
    // place. With blank 16,667 us and 20 ms since zero: 36,666,999 ns divided by 16,667,000 ns is
    // 2, so the present returns at 33,334 us.
    return TimePoint((since + blank - 1ns) / blank * blank);
  };
}

Present WaitsForThePictureBefore(Duration blank) {
  // Shared so that every copy of the std::function sees one `shown`, the blank of the picture
  // before, starting at time zero.
  auto shown = std::make_shared<TimePoint>();
  return [=](TimePoint now, int) {
    // This present returns shortly after `start`. Its picture goes out at the next grid point
    // strictly after `start`: with a 10 ms blank, a start at 20 ms sets 30 ms.
    const TimePoint start = std::max(now, *shown);
    *shown = TimePoint((start.time_since_epoch() / blank + 1) * blank);
    return start + QuickPresent;
  };
}

Played PlayPasses(const Regime& regime, int passes, std::function<bool(int pass)> shows) {
  FlipPacer pacer(regime.refresh);
  Played played;
  TimePoint now{1s};
  Duration jumped{};
  for (int pass = 0; pass < passes; ++pass) {
    played.passStarts.push_back(now - jumped);
    // `jumped` grows before `now` moves, so the jump shifts the pacer's clock alone and real time
    // stays continuous.
    jumped += regime.clockJump(pass);
    now += regime.work(pass) + regime.clockJump(pass);
    const bool presents = shows(pass);
    const Duration wait = presents ? pacer.WaitBeforePresent(now) : pacer.WaitForNextBeat(now);
    played.waits.push_back(wait);
    now += wait + regime.oversleep(2 * pass);
    if (!presents) continue;
    played.presents.push_back(now - jumped);
    const TimePoint began = now;
    // The driver is handed real time, and its answer is moved back onto the pacer's clock.
    now = regime.present(now - jumped, pass) + jumped;
    played.returns.push_back(now - jumped);
    // Both ends of the present are given on the pacer's clock.
    pacer.Presented(began, now);
    now += pacer.WaitBeforePass(now) + regime.oversleep(2 * pass + 1);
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
  // Picks the upper middle value of an even count; `values` must not be empty.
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

}  // namespace pacing_harness
