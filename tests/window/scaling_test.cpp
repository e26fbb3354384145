// Screens with and without an 800 × 600 mode, with and without a window manager: the whole
// picture shows, scaled as far as the screen allows with its aspect kept, centred, and the rest
// of the screen black; at a scale that is not whole, every game pixel as wide as the scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "tests/window/window_fixture.h"

namespace window_harness {
namespace {

struct Screen {
  int width, height;
  bool windowManager;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height
       << (screen.windowManager ? " with a window manager" : " without a window manager");
}

std::string NameOf(const ::testing::TestParamInfo<Screen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
         (info.param.windowManager ? "WithWindowManager" : "WithoutWindowManager");
}

// Where the 800 × 600 picture belongs on the screen.
Rect ExpectedPicture(const Screen& screen) {
  const double scale = std::min(screen.width / 800.0, screen.height / 600.0);
  const int width = static_cast<int>(std::lround(800 * scale));
  const int height = static_cast<int>(std::lround(600 * scale));
  const int left = (screen.width - width) / 2;
  const int top = (screen.height - height) / 2;
  return Rect{left, top, left + width, top + height};
}

class ScalingTest : public WindowTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScalingTest, TheWholePictureShowsScaledCentredWithBlackBars) {
  const Screen screen = GetParam();
  StartGame(
      {.width = screen.width, .height = screen.height, .windowManager = screen.windowManager});
  game->WaitFrames(10);
  const ScreenPicture& picture = Look();
  // Navy fills the picture's whole first row, so its bounds are the picture's.
  const Rect shown = picture.BoundsOf(NavyColour);
  const Rect expected = ExpectedPicture(screen);
  Report("picture_left", shown.left);
  Report("picture_top", shown.top);
  Report("picture_width", shown.Width());
  Report("picture_height", shown.Height());
  EXPECT_EQ(shown, expected) << "shown " << Describe(shown) << ", expected " << Describe(expected);
  EXPECT_LE(std::abs(shown.Width() * 600 - shown.Height() * 800), 800) << "aspect not kept";
  EXPECT_TRUE(picture.AllOf(BlackColour, Rect{0, 0, screen.width, screen.height}, shown))
      << "the bars are not black";

  // The player, 12 × 10 at (1, 2), scaled with the picture. At a scale that is not whole its
  // pure colour may stop a blended screen pixel short at each edge.
  const double scale = shown.Width() / 800.0;
  const double edges = scale == std::floor(scale) ? 1.0 : 2.0;
  const Rect player = PlayerArea(picture);
  EXPECT_NEAR(player.left, shown.left + 1 * scale, 1.0) << Describe(player);
  EXPECT_NEAR(player.top, shown.top + 2 * scale, 1.0) << Describe(player);
  EXPECT_NEAR(player.Width(), 12 * scale, edges) << Describe(player);
  EXPECT_NEAR(player.Height(), 10 * scale, edges) << Describe(player);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalingTest,
                         ::testing::Values(Screen{800, 600, false}, Screen{800, 600, true},
                                           Screen{1280, 720, false}, Screen{1280, 720, true},
                                           Screen{1024, 768, false}, Screen{1024, 768, true},
                                           Screen{1280, 1024, false}),
                         NameOf);

// A player sprite of single-pixel columns in two colours that differ only in green, so that a
// screen pixel's green says how much of it each column covers.
constexpr Colour BrightColumn = Rgb(40, 220, 60);
constexpr Colour DarkColumn = Rgb(40, 20, 60);
constexpr int ColumnsSpriteWidth = 12;

TestImage ColumnsSprite() {
  TestImage image(ColumnsSpriteWidth, 10, BrightColumn);
  for (int x = 1; x < ColumnsSpriteWidth; x += 2)
    for (int y = 0; y < 10; ++y) image.Set(x, y, DarkColumn);
  return image;
}

// How much of the screen pixel the bright column covers, 0 to 1.
double BrightShare(Colour pixel) {
  const int green = (pixel >> 8) & 0xFF;
  return (green - 20) / 200.0;
}

class CrispScalingTest : public WindowTest, public ::testing::WithParamInterface<Screen> {};

// Nearest neighbour alone makes game pixels 1 or 2 screen pixels wide at 1.8, 2 or 3 at 2.4.
// Every column of the sprite must cover the scale's width, within 0.35 of a pixel, and be pure
// at its middle. The two outer columns border the background, so the ten inner ones are
// measured, along the sprite's middle row.
TEST_P(CrispScalingTest, EveryGamePixelIsAsWideAsTheScale) {
  const Screen screen = GetParam();
  folder.WriteSprite("Dude.bmp", ColumnsSprite());
  StartGame({.width = screen.width, .height = screen.height});
  game->WaitFrames(10);
  const ScreenPicture& picture = Look();
  const Rect shown = picture.BoundsOf(NavyColour);
  ASSERT_EQ(shown, ExpectedPicture(screen)) << Describe(shown);
  const double scale = shown.Width() / 800.0;
  // The player stands at (1, 2); screen pixel x covers [x, x + 1), game column c of the sprite
  // [left + (1 + c) · scale, left + (2 + c) · scale).
  const auto middleOf = [&](int column) { return shown.left + (1.5 + column) * scale; };
  const int row = static_cast<int>(shown.top + (2 + 5.5) * scale);
  Report("scale", scale);
  for (int column = 0; column < ColumnsSpriteWidth; ++column) {
    const Colour middle = picture.At(static_cast<int>(middleOf(column)), row);
    EXPECT_EQ(middle, column % 2 ? DarkColumn : BrightColumn) << "column " << column;
  }
  for (int column = 1; column + 1 < ColumnsSpriteWidth; ++column) {
    // The column's share of every screen pixel between its neighbours' middles.
    double width = 0;
    for (int x = static_cast<int>(middleOf(column - 1)) + 1;
         x < static_cast<int>(middleOf(column + 1)); ++x) {
      const double bright = BrightShare(picture.At(x, row));
      width += column % 2 ? 1 - bright : bright;
    }
    EXPECT_NEAR(width, scale, 0.35) << "column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CrispScalingTest,
                         ::testing::Values(Screen{1920, 1080, false}, Screen{2560, 1440, false}),
                         NameOf);

}  // namespace
}  // namespace window_harness
