#pragma once
// How long before its refresh a pass must begin for its picture to make that refresh: the
// "frame delay" that lets a key pressed just before the refresh still reach its picture. The
// lead is a high percentile of the passes just before (each measured from the moment it was
// meant to begin, so that a sleep's late wake-up counts against it) plus a margin for what no
// pass shows: the driver's own work on the picture inside its present, a driver whose blanks
// come a little before the pacer expects them, a machine busier than a moment ago. The margin
// grows at once after a missed refresh and shrinks slowly back towards its floor, so that a
// slow or busy machine goes on making every refresh it can make.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>

namespace platform {

class PassLead {
 public:
  using Duration = std::chrono::steady_clock::duration;

  // The smallest margin: a present's own work under a software renderer (1.7 to 2.5 ms under
  // Xvfb, now and then more: with 2 ms a picture missed its refresh every few seconds), and the
  // 0.67 ms by which a driver's blank may come early.
  static constexpr Duration kFloorMargin = std::chrono::milliseconds(3);
  // One beat of the game's 60 Hz. Until a pass has been measured the lead is a whole beat: the
  // pass begins at once.
  static constexpr Duration kBeat =
      std::chrono::duration_cast<Duration>(std::chrono::seconds(1)) / 60;

  // A pass took `cost`, from when it was meant to begin to when its picture was ready.
  void Measured(Duration cost);
  // Its picture missed the refresh it was meant for.
  void Missed();
  // Its picture made it.
  void Made();

  // How long before its refresh the next pass should begin: the 95th percentile of the last
  // second of passes (of those there were, while there were fewer) plus the margin.
  Duration Lead() const;

 private:
  // A second of passes at 60 a second.
  static constexpr std::size_t kKept = 64;

  // The 95th percentile of the passes known.
  Duration Percentile() const;

  std::array<Duration, kKept> recent_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  Duration margin_ = kFloorMargin;
};

}  // namespace platform
