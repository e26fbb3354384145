// A game pad plays the game as the keyboard does: the d-pad and the left stick move the player,
// A fires, Back ends the game, whether the pad was there from the start or plugged in later, and
// together with the keyboard and other pads. The pad is SDL's virtual one, mapped by SDL itself.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/virtual_pad.h"

namespace {

// Every test starts with one pad that SetUp plugs in after the game's own setup; later pads come
// from PlugIn.
class PadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PlugIn();
  }
  // A pad plugged in now; the game opens it at its next flip.
  VirtualPad& PlugIn() {
    VirtualPad& pad = pads.emplace_back();
    EXPECT_TRUE(pad.Plugged()) << SDL_GetError();
    return pad;
  }
  // Needs at least one pad in pads; after pads.clear() the next PlugIn becomes the pad returned
  // here.
  VirtualPad& Pad() { return pads.front(); }
  // Ammo and the shots' corners after each of `count` passes.
  using Trace = std::vector<std::pair<int, std::vector<std::pair<int, int>>>>;
  // Takes one entry after each pass, so two traces compare ammo and shot corners pass for pass.
  Trace TraceShots(int count) {
    Trace trace;
    for (int pass = 0; pass < count; ++pass) {
      RunPass();
      std::vector<std::pair<int, int>> corners;
      for (const Shot& shot : Shots) corners.emplace_back(shot.X, shot.Y);
      trace.emplace_back(Ammo, corners);
    }
    return trace;
  }
  void PlaceThePlayer() {
    PlayerX = 100;
    PlayerY = 100;
  }

  // A deque, so the references PlugIn hands out stay valid when later pads are added at the back.
  std::deque<VirtualPad> pads;
};

// A held d-pad direction moves 4 a pass across or 3 up or down: 25 passes right from 100 give 200,
// and the five passes after the release leave it there.
TEST_F(PadTest, TheDpadMovesThePlayerAsTheArrowsDoForEveryPassItIsHeld) {
  const struct {
    SDL_GameControllerButton button;
    int dx, dy;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 4, 0},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, -4, 0},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 3},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    PlaceThePlayer();
    Pad().Press(c.button);
    RunPasses(25);
    EXPECT_EQ(PlayerX, 100 + 25 * c.dx);
    EXPECT_EQ(PlayerY, 100 + 25 * c.dy);
    Pad().Release(c.button);
    RunPasses(5);
    EXPECT_EQ(PlayerX, 100 + 25 * c.dx) << "still moving after the release";
    EXPECT_EQ(PlayerY, 100 + 25 * c.dy) << "still moving after the release";
  }
}

// Each axis is judged against the dead zone on its own: 6000 and -7000 both stay inside it, 5000
// beside 30000 adds no downward step, and 23000 on both axes gives a full diagonal of 4 and 3 a
// pass.
TEST_F(PadTest, TheLeftStickMovesOnlyPastItsDeadZoneAndBothAxesMakeADiagonal) {
  const struct {
    const char* name;
    Sint16 x, y;
    int dx, dy;
  } cases[] = {
      {"full right", 32767, 0, 4, 0},
      {"full left", -32768, 0, -4, 0},
      {"full down", 0, 32767, 0, 3},
      {"full up", 0, -32768, 0, -3},
      {"a little off centre", 6000, -7000, 0, 0},
      {"down and right", 23000, 23000, 4, 3},
      {"up and left", -23000, -23000, -4, -3},
      {"right, a little down", 30000, 5000, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceThePlayer();
    Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
    Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
    RunPasses(10);
    EXPECT_EQ(PlayerX, 100 + 10 * c.dx);
    EXPECT_EQ(PlayerY, 100 + 10 * c.dy);
  }
}

TEST_F(PadTest, AHeldFiresEveryFifteenPassesExactlyAsSpace) {
  WithoutMonsters();
  Pad().Press(SDL_CONTROLLER_BUTTON_A);
  const Trace withA = TraceShots(100);
  Restart();  // a fresh game, on an SDL started anew, without the pad
  WithoutMonsters();
  platform::testing::HoldKeys({SDL_SCANCODE_SPACE});
  const Trace withSpace = TraceShots(100);
  // Equal traces mean A and Space give the same ammo and the same shot corners after each of the
  // 100 passes.
  EXPECT_EQ(withA, withSpace);
  // Shots leave in passes 6, 21, 36, … : seven in 100 passes.
  EXPECT_EQ(withA.back().first, 50 - 7);
}

TEST_F(PadTest, BackEndsTheGameInThePassThatSeesIt) {
  RunPasses(3);
  Pad().Press(SDL_CONTROLLER_BUTTON_BACK);
  // RunPasses returns how many passes ran before the game ended, so 1 means the first pass after
  // the press ended it.
  EXPECT_EQ(RunPasses(10), 1);
}

TEST_F(PadTest, StartAndTheOtherButtonsTheRightStickAndTheTriggersDoNothing) {
  PlaceThePlayer();
  // Presses every button except A, Back and the d-pad, whose four values run from DPAD_UP to
  // DPAD_RIGHT in SDL's order.
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
    if (button != SDL_CONTROLLER_BUTTON_A && button != SDL_CONTROLLER_BUTTON_BACK &&
        (button < SDL_CONTROLLER_BUTTON_DPAD_UP || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT))
      Pad().Press(static_cast<SDL_GameControllerButton>(button));
  for (SDL_GameControllerAxis axis :
       {SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
        SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
    Pad().SetAxis(axis, 32767);
  // All 30 passes run, the player stays at 100,100 and ammo stays at 50: nothing ended the game,
  // moved the player or fired.
  EXPECT_EQ(RunPasses(30), 30) << "the game ended";
  EXPECT_EQ(PlayerX, 100);
  EXPECT_EQ(PlayerY, 100);
  EXPECT_EQ(Ammo, 50);
}

TEST_F(PadTest, APadPluggedInDuringPlayCountsAndOnePulledOutWhileHeldLeavesNoKeyHeld) {
  // Starts with no pad, so the one plugged in after five passes is the only pad and the one Pad()
  // returns.
  pads.clear();
  RunPasses(5);
  PlaceThePlayer();
  PlugIn().Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  RunPasses(10);
  // Ten passes of right and full down from 100 give 140 across and 130 down.
  EXPECT_EQ(PlayerX, 140);
  EXPECT_EQ(PlayerY, 130);
  // The pad is pulled out while right and down are still held; the position must not change over
  // the next ten passes.
  Pad().Unplug();
  RunPasses(10);
  EXPECT_EQ(PlayerX, 140) << "Right stuck after the pad was pulled out";
  EXPECT_EQ(PlayerY, 130) << "Down stuck after the pad was pulled out";
}

TEST_F(PadTest, EveryPadCountsAndAKeyIsDownWhileKeyboardOrAnyPadHoldsIt) {
  VirtualPad& second = PlugIn();
  const struct {
    const char* name;
    std::initializer_list<SDL_Scancode> keyboard;
    SDL_GameControllerButton first, second;
    int dx, dy;
  } cases[] = {
      {"right on one pad, down on the other",
       {},
       SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
       SDL_CONTROLLER_BUTTON_DPAD_DOWN,
       4,
       3},
      {"right on both pads: one step",
       {},
       SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
       SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
       4,
       0},
      {"right on the keyboard and both pads: one step",
       {SDL_SCANCODE_RIGHT},
       SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
       SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
       4,
       0},
      {"down on the keyboard, right on a pad",
       {SDL_SCANCODE_DOWN},
       SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
       SDL_CONTROLLER_BUTTON_INVALID,
       4,
       3},
      {"left on the keyboard, right on a pad: they cancel",
       {SDL_SCANCODE_LEFT},
       SDL_CONTROLLER_BUTTON_INVALID,
       SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceThePlayer();
    Pad().Press(c.first);
    second.Press(c.second);
    // The keyboard keys are held only for these ten passes, while both pads hold their buttons.
    RunPasses(10, c.keyboard);
    EXPECT_EQ(PlayerX, 100 + 10 * c.dx);
    EXPECT_EQ(PlayerY, 100 + 10 * c.dy);
    // Releasing the buttons lets the next case start again from 100,100 with nothing held.
    Pad().Release(c.first);
    second.Release(c.second);
  }
}

TEST_F(PadTest, WithoutTheFocusThePadsKeysReadReleasedAndCountAgainWhenItComesBack) {
  // Pushes a window focus event into SDL's queue, for the game to read on its next pass.
  const auto sendFocus = [](SDL_WindowEventID change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    SDL_PushEvent(&event);
  };
  PlaceThePlayer();
  sendFocus(SDL_WINDOWEVENT_FOCUS_LOST);
  Pad().Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Pad().Press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(RunPasses(10), 10) << "Back ended the game without the focus";
  EXPECT_EQ(PlayerX, 100);
  // Back must be up before the focus returns, or the pad's keys counting again would end the game
  // instead of moving the player.
  Pad().Release(SDL_CONTROLLER_BUTTON_BACK);
  sendFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
  RunPasses(10);
  // Right, held all along, counts again: ten passes of 4 from 100.
  EXPECT_EQ(PlayerX, 140);
}

}  // namespace
