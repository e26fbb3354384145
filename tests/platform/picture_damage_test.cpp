// A picture kept from pass to pass, cleared by painting over only what was drawn on it: after
// every pass it must be exactly the picture a whole clear and the same drawing make, and every
// pixel that differs from the picture shown before must lie where the changes say.
#include "platform/core/picture_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

namespace {

using platform::PictureDamage;
using platform::PixelRect;

constexpr int Width = 64;
constexpr int Height = 48;

struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(Width * Height, 0);

  void Fill(const PixelRect& r, std::uint32_t colour) {
    for (int y = r.y; y < r.y + r.h; ++y)
      std::fill_n(&pixels[std::size_t(y) * Width + r.x], r.w, colour);
  }
  void Fill(std::uint32_t colour) { Fill({0, 0, Width, Height}, colour); }
};

struct Scenario {
  const char* name;
  int passes;
  int drawsPerPass;    // rectangles drawn each pass, on the screen
  int colourEvery;     // the clear colour changes every this many passes (0: never)
  int manyDrawsEvery;  // every this many passes, more drawn than the damage keeps (0: never)
  int shownEvery;      // the picture is shown every this many passes
};

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

class PictureDamageTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(PictureDamageTest, PartialClearsMakeTheWholeClearsPictureAndChangesCoverEveryDifference) {
  const Scenario& s = GetParam();
  std::mt19937 random(7);
  const auto below = [&](int n) { return static_cast<int>(random() % unsigned(n)); };
  PictureDamage damage;
  Picture kept;      // cleared as the damage says
  Picture expected;  // cleared whole every pass
  Picture shown = kept;
  int partialClears = 0;
  for (int pass = 0; pass < s.passes; ++pass) {
    const std::uint32_t colour =
        0xFF000000U | std::uint32_t(s.colourEvery ? 0x80 + pass / s.colourEvery : 0x80);
    const PictureDamage::Clear clear = damage.ClearTo(colour);
    if (clear.whole) {
      kept.Fill(colour);
    } else {
      ++partialClears;
      for (const PixelRect& r : *clear.rects) kept.Fill(r, colour);
    }
    expected.Fill(colour);

    const bool many = s.manyDrawsEvery && pass % s.manyDrawsEvery == 1;
    const int draws = many ? int(PictureDamage::kMostRects) + 10 : s.drawsPerPass;
    for (int i = 0; i < draws; ++i) {
      const int x = below(Width);
      const int y = below(Height);
      // A few of nothing (a sprite whose copy was clipped away), the rest any size that fits.
      const PixelRect r{x, y, i % 7 == 3 ? 0 : 1 + below(Width - x), 1 + below(Height - y)};
      const auto ink = std::uint32_t(random());
      kept.Fill(r, ink);
      expected.Fill(r, ink);
      damage.Drew(r);
    }
    ASSERT_EQ(kept.pixels, expected.pixels) << s.name << ", pass " << pass;

    if ((pass + 1) % s.shownEvery != 0) continue;
    const PictureDamage::Changes changes = damage.TakeChanges();
    for (int y = 0; !changes.anywhere && y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        if (kept.pixels[std::size_t(y) * Width + x] == shown.pixels[std::size_t(y) * Width + x])
          continue;
        ASSERT_TRUE(std::any_of(changes.rects->begin(), changes.rects->end(),
                                [&](const PixelRect& r) {
                                  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                                }))
            << s.name << ", pass " << pass << ": " << x << "," << y << " changed unsaid";
      }
    shown = kept;
  }
  // The point of it all: a picture that keeps its colour is cleared in part, most passes.
  if (s.colourEvery == 0 && s.manyDrawsEvery == 0) {
    EXPECT_EQ(partialClears, s.passes - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(PictureDamage, PictureDamageTest,
                         ::testing::Values(Scenario{"SpritesOnOneColour", 40, 8, 0, 0, 1},
                                           Scenario{"APassThatDrawsNothing", 20, 0, 0, 0, 1},
                                           Scenario{"TheClearColourChanges", 40, 8, 3, 0, 1},
                                           Scenario{"MoreDrawnThanItKeeps", 40, 8, 0, 4, 1},
                                           Scenario{"ShownEveryThirdPass", 40, 8, 0, 0, 3},
                                           Scenario{"ColourChangesBetweenPicturesShown", 40, 8, 2,
                                                    0, 3}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
