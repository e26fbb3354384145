// A game pad as a player plugs one in: SDL's virtual pad, played inside the real game by an
// LD_PRELOAD probe (virtual_pad_probe.cpp) from commands this test appends to a script. The
// d-pad and the stick move the player at the display's pace, A fires, Back ends the game, a pad
// plugged in during play counts and one pulled out while held leaves nothing held, and the
// keyboard and the pad play together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/window_fixture.h"

namespace window_harness {
namespace {

using namespace std::chrono_literals;

class PadWindowTest : public WindowTest {
 protected:
  // The game with the probe loaded; with `padAtStart` a pad is plugged in before it starts.
  void StartGameWithProbe(bool padAtStart) {
    script_.open(folder.Path() / "pad-script", std::ios::app);
    if (padAtStart) Pad("plug");
    display = std::make_unique<VirtualDisplay>();
    setenv("LD_PRELOAD", VIRTUAL_PAD_PROBE, 1);
    setenv("SHOOTER_TEST_PAD_SCRIPT", (folder.Path() / "pad-script").c_str(), 1);
    game = std::make_unique<RunningGame>(*display, folder);
    unsetenv("LD_PRELOAD");
    unsetenv("SHOOTER_TEST_PAD_SCRIPT");
  }
  // One command for the probe, e.g. "press dpright"; the game takes it at its next pass.
  void Pad(const std::string& command) { script_ << command << std::endl; }

 private:
  std::ofstream script_;
};

struct OneSecondHold {
  const char* name;
  const char* hold;
  const char* release;
  int across, down;  // the player's step per pass
};

void PrintTo(const OneSecondHold& hold, std::ostream* out) { *out << hold.name; }

class PadHeldForOneSecondTest : public PadWindowTest,
                                public ::testing::WithParamInterface<OneSecondHold> {};

TEST_P(PadHeldForOneSecondTest, MovesThePlayerOneStepAPassAtTheDisplaysRate) {
  const OneSecondHold& c = GetParam();
  StartGameWithProbe(true);
  ASSERT_EQ(PlayerArea(Look()), (Rect{1, 2, 13, 12}));
  Pad(c.hold);
  std::this_thread::sleep_for(1000ms);
  Pad(c.release);
  game->WaitFrames(5);  // the last steps reach the screen
  const Rect player = PlayerArea(Look());
  const int across = player.left - 1, down = player.top - 2;
  const int passes = c.across != 0 ? across / c.across : down / c.down;
  EXPECT_EQ(across, passes * c.across) << Describe(player);
  EXPECT_EQ(down, passes * c.down) << Describe(player);
  Report("pixels_moved_in_one_second", across + down);
  // The same bounds as the arrows' test: 60 passes at 60 Hz, give or take the time the
  // commands take to arrive and the beats a machine busy with other work takes from the game.
  EXPECT_GE(passes, 40);
  EXPECT_LE(passes, 70);
}

INSTANTIATE_TEST_SUITE_P(
    Pad, PadHeldForOneSecondTest,
    ::testing::Values(OneSecondHold{"DpadRight", "press dpright", "release dpright", 4, 0},
                      OneSecondHold{"StickDown", "axis lefty 32767", "axis lefty 0", 0, 3}),
    [](const ::testing::TestParamInfo<OneSecondHold>& info) { return info.param.name; });

TEST_F(PadWindowTest, AHeldFiresShotsAtThePlayersHeightFifteenPassesApart) {
  StartGameWithProbe(true);
  Pad("press a");
  // Shots fly 5 pixels a pass, so shots fired 15 passes apart stand 75 pixels apart; a shot
  // that met a monster leaves a gap of twice or more that.
  const auto shotsAtPlayersHeight = [](const ScreenPicture& picture) {
    std::vector<int> lefts;
    for (const Rect& shot : picture.Patches(ShotColour))
      if (shot.top == 12 && shot.bottom == 15) lefts.push_back(shot.left);
    std::sort(lefts.begin(), lefts.end());
    return lefts;
  };
  const auto picture =
      LookUntil([&](const ScreenPicture& p) { return shotsAtPlayersHeight(p).size() >= 4; }, 5s);
  Pad("release a");
  ASSERT_TRUE(picture) << "no four shots within 5 s";
  const std::vector<int> lefts = shotsAtPlayersHeight(*picture);
  bool oneBehindAnother = false;
  for (std::size_t i = 1; i < lefts.size(); ++i) {
    const int gap = lefts[i] - lefts[i - 1];
    EXPECT_EQ(gap % 75, 0) << "shots at " << lefts[i - 1] << " and " << lefts[i];
    oneBehindAnother = oneBehindAnother || gap == 75;
  }
  EXPECT_TRUE(oneBehindAnother) << "no two shots 15 passes apart";
}

TEST_F(PadWindowTest, BackEndsTheGameWithCodeZero) {
  StartGameWithProbe(true);
  Pad("press back");
  const auto ending = game->WaitForExit(2s);
  ASSERT_TRUE(ending) << "still running 2 s after Back";
  EXPECT_EQ(*ending, Ending{.exitCode = 0}) << Describe(*ending);
}

TEST_F(PadWindowTest, APadPluggedInDuringPlayCountsAndPulledOutWhileHeldLeavesNothingHeld) {
  StartGameWithProbe(false);
  game->WaitFrames(10);
  Pad("plug");
  Pad("press dpright");
  const auto moving = LookUntil([](const ScreenPicture& p) { return PlayerArea(p).left > 41; }, 2s);
  ASSERT_TRUE(moving) << "the pad plugged in during play did not move the player";
  Pad("unplug");
  game->WaitFrames(5);
  const Rect pulledOut = PlayerArea(Look());
  game->WaitFrames(30);
  EXPECT_EQ(PlayerArea(Look()), pulledOut) << "Right stuck after the pad was pulled out";
  ASSERT_TRUE(game->Process().Running());
}

TEST_F(PadWindowTest, KeyboardAndPadPlayTogether) {
  StartGameWithProbe(true);
  Pad("press dpright");
  display->HoldKeys({"Down"}, 500ms);
  Pad("release dpright");
  game->WaitFrames(5);
  const Rect player = PlayerArea(Look());
  const int across = player.left - 1, down = player.top - 2;
  EXPECT_GT(across, 0) << Describe(player);
  EXPECT_EQ(across % 4, 0) << Describe(player);
  EXPECT_GT(down, 0) << Describe(player);
  EXPECT_EQ(down % 3, 0) << Describe(player);
}

}  // namespace
}  // namespace window_harness
