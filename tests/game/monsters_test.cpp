// The monsters: arrival, drift, leaving the screen, and the count kept at six.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/game_fixture.h"

namespace {

using platform::testing::BackBuffer;

// The script gives four draws per monster, in the order the comment above names. The test expects
// each step to be its draw plus one, so a draw of 0 gives step 1 and a draw of 2 gives step 3. The
// last two draws are taken as the position unchanged.
TEST_F(GameTest, SixMonstersArriveOnePerPassFromFourDrawsInTheirOrder) {
  // Per monster: stepY − 1, stepX − 1, y, x.
  ScriptRandom({0, 0, 10,  20,   //
                1, 2, 30,  40,   //
                2, 3, 50,  60,   //
                0, 1, 70,  80,   //
                1, 0, 90,  100,  //
                2, 1, 110, 120});
  // Each pass is expected to add exactly one monster and to lower the owed count by one, so after
  // the sixth pass six are shown and none are owed.
  for (int pass = 1; pass <= 6; ++pass) {
    RunPasses(1);
    EXPECT_EQ(Monsters.size(), static_cast<std::size_t>(pass));
    EXPECT_EQ(MonstersToSpawn, 6 - pass);
  }
  // Each arrival asks for the ranges 2, 3, 600 and 800 in that order. With the inclusive draws
  // used further down, that gives stepY 1..3, stepX 1..4, y 0..600 and x 0..800.
  const std::vector<std::int32_t> ranges{2, 3, 600, 800};
  for (int monster = 0; monster < 6; ++monster)
    EXPECT_EQ(std::vector<std::int32_t>(randomRangesAsked.begin() + 4 * monster,
                                        randomRangesAsked.begin() + 4 * monster + 4),
              ranges);
  EXPECT_EQ(randomRangesAsked.size(), 24u);  // nothing more is drawn once all six are in

  struct Expected {
    std::int32_t x, y, stepX, stepY;
  };
  // Each has moved once per pass since its arrival, its own pass included.
  const Expected expected[] = {
      {20 + 6 * 1, 10 + 6 * 1, 1, 1},  {40 + 5 * 3, 30 + 5 * 2, 3, 2},
      {60 + 4 * 4, 50 + 4 * 3, 4, 3},  {80 + 3 * 2, 70 + 3 * 1, 2, 1},
      {100 + 2 * 1, 90 + 2 * 2, 1, 2}, {120 + 1 * 2, 110 + 1 * 3, 2, 3},
  };
  // Monsters are compared in list order, which is their order of arrival. For example, the third
  // arrived in pass 3 and has moved four times: x = 60 + 4·4 = 76 and y = 50 + 4·3 = 62.
  auto monster = Monsters.begin();
  for (const Expected& e : expected) {
    EXPECT_EQ(monster->X, e.x);
    EXPECT_EQ(monster->Y, e.y);
    EXPECT_EQ(monster->StepX, e.stepX);
    EXPECT_EQ(monster->StepY, e.stepY);
    EXPECT_EQ(monster->Hit, 0);
    ++monster;
  }
}

// The first group of draws places the monster at x = 800 with step 1, so its first move takes it
// to 801. It leaves before it is drawn, and one monster is owed again. The second group then gives
// (300, 200) plus one step, which is (301, 201).
TEST_F(GameTest, AMonsterArrivingAtTheRightEdgeIsNeverSeenAndIsReplacedInTheNextPass) {
  WithoutMonsters();
  MonstersToSpawn = 1;
  ScriptRandom({0, 0, 100, 800, 0, 0, 200, 300});
  RunPasses(1);
  EXPECT_TRUE(Monsters.empty());
  EXPECT_EQ(MonstersToSpawn, 1);
  EXPECT_EQ(FindColour(BackBuffer(), MonsterColour).count, 0);
  RunPasses(1);
  ASSERT_EQ(Monsters.size(), 1u);
  EXPECT_EQ(Monsters.front().X, 301);
  EXPECT_EQ(Monsters.front().Y, 201);
}

// With unit steps from the origin, y reaches 600 after 600 moves and still counts as on the
// screen. The 601st move takes it to 601, where it leaves.
TEST_F(GameTest, AMonsterAtTheOriginWithUnitStepsLives601Passes) {
  WithoutMonsters();
  AddMonster(0, 0, 1, 1, 0);
  RunPasses(600);
  ASSERT_EQ(Monsters.size(), 1u);
  EXPECT_EQ(Monsters.front().Y, 600);  // at the edge, not yet past it
  RunPasses(1);
  EXPECT_TRUE(Monsters.empty());
  EXPECT_EQ(MonstersToSpawn, 1);
}

struct LeaveCase {
  const char* name;
  std::int32_t x, y, stepX, stepY;
  bool stays;
};

// The screen counts 0..800 across and 0..600 down, edges included. So 798 + 2 stays and 799 + 2
// leaves, −5 + 1 = −4 leaves, and −1 + 1 = 0 stays.
TEST_F(GameTest, AMonsterLeavesOnceItsMoveTakesItOutOfTheScreen) {
  const LeaveCase cases[] = {
      {"to x = 800", 798, 100, 2, 1, true},  {"to x = 801", 799, 100, 2, 1, false},
      {"to y = 600", 100, 597, 1, 3, true},  {"to y = 601", 100, 598, 1, 3, false},
      {"from x < 0", -5, 100, 1, 1, false},  {"from y < 0", 100, -5, 1, 1, false},
      {"to the origin", -1, -1, 1, 1, true},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    WithoutMonsters();
    AddMonster(c.x, c.y, c.stepX, c.stepY, 0);
    RunPasses(1);
    EXPECT_EQ(Monsters.size(), c.stays ? 1u : 0u);
    EXPECT_EQ(MonstersToSpawn, c.stays ? 0 : 1);
  }
}

// The seeded generator makes this long random run the same on every execution. The ASSERT messages
// carry the pass number, so a broken invariant can be found again.
TEST_F(GameTest, AlwaysSixMonstersOwedOrShownAndNeverMoreHitsThanShots) {
  std::mt19937 generator(12345);
  ScriptRandom({});
  // The range n maps to 0..n inclusive, because uniform_int_distribution includes both bounds.
  platform::testing::SetRandomSource([&generator](std::int32_t n) {
    return std::uniform_int_distribution<std::int32_t>(0, n)(generator);
  });
  const SDL_Scancode keys[] = {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,
                               SDL_SCANCODE_DOWN, SDL_SCANCODE_SPACE};
  int passes = 0;
  int games = 0;
  std::int32_t bestScore = 0;
  while (passes < 20000) {
    std::vector<SDL_Scancode> held;
    for (SDL_Scancode key : keys)
      if (generator() % 2) held.push_back(key);
    platform::testing::HoldKeys(held);
    const bool running = RunPass();
    ++passes;
    ASSERT_EQ(MonstersToSpawn + static_cast<std::int32_t>(Monsters.size()), 6) << "pass " << passes;
    // 50 − Ammo counts the shots fired so far, so the score can never pass it.
    ASSERT_LE(Score, 50 - Ammo) << "pass " << passes;
    bestScore = std::max(bestScore, Score);
    if (!running) {
      ++games;
      Restart();
    }
  }
  // Over 20000 passes more than five games must end, so Restart is exercised repeatedly under the
  // invariant.
  EXPECT_GT(games, 5);
  EXPECT_GT(bestScore, 0);  // the run did see hits, so the bound was really tested
}

}  // namespace
