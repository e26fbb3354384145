// Icons drawn from player sprites of any shape: grown crisp by whole pixels where they fit,
// shrunk smoothly where they do not, always centred on a transparent square.
#include "tools/icon/icon_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Red holds x·7 and green holds y·5, so a pixel taken from the wrong place shows as a mismatch.
// Alpha is 0 wherever x + y is a multiple of 3, so transparency is checked too. Colour bytes wrap
// past 255.
RgbaImage Sprite(int width, int height) {
  RgbaImage sprite;
  sprite.width = width;
  sprite.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      sprite.pixels.insert(sprite.pixels.end(), {std::uint8_t(x * 7), std::uint8_t(y * 5), 99,
                                                 std::uint8_t((x + y) % 3 ? 255 : 0)});
  return sprite;
}

// Pixels are stored row-major at four bytes each. The index is worked out in size_t so that large
// images stay in range.
Rgba At(const RgbaImage& image, int x, int y) {
  const auto* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

struct GrownCase {
  int width, height, size;
  int factor, left, top;  // where the grown sprite lands on the icon
};

class GrownIconTest : public ::testing::TestWithParam<GrownCase> {};

// An icon pixel inside the grown area must equal sprite pixel (sx / factor, sy / factor), and
// every other pixel must have alpha 0. Only the first three wrong pixels are reported by position.
TEST_P(GrownIconTest, IsTheSpriteGrownByTheLargestWholeFactorThatFitsCentred) {
  const GrownCase c = GetParam();
  const RgbaImage sprite = Sprite(c.width, c.height);
  const RgbaImage icon = IconFromSprite(sprite, c.size);
  ASSERT_EQ(icon.width, c.size);
  ASSERT_EQ(icon.height, c.size);
  int wrong = 0;
  for (int y = 0; y < c.size; ++y) {
    for (int x = 0; x < c.size; ++x) {
      const int sx = x - c.left, sy = y - c.top;
      const bool onSprite =
          sx >= 0 && sy >= 0 && sx < c.width * c.factor && sy < c.height * c.factor;
      const Rgba seen = At(icon, x, y);
      const bool right = onSprite ? seen == At(sprite, sx / c.factor, sy / c.factor) : seen[3] == 0;
      if (!right && ++wrong <= 3) ADD_FAILURE() << "icon pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(wrong, 0);
}

// For example, 24 × 28 at size 64 takes factor 2, giving 48 × 56 at offsets (64 − 48) / 2 = 8 and
// (64 − 56) / 2 = 4. Likewise, 3 × 2 at size 16 takes factor 5, giving 15 × 10 at offsets 0 and 3.
INSTANTIATE_TEST_SUITE_P(Sprites, GrownIconTest,
                         ::testing::Values(GrownCase{32, 32, 32, 1, 0, 0},   // the game's own
                                           GrownCase{32, 32, 128, 4, 0, 0},  //
                                           GrownCase{32, 32, 48, 1, 8, 8},   // 1.5: not crisp
                                           GrownCase{24, 28, 32, 1, 4, 2},   //
                                           GrownCase{24, 28, 64, 2, 8, 4},   //
                                           GrownCase{1, 1, 32, 32, 0, 0},    //
                                           GrownCase{1, 1, 20, 20, 0, 0},    //
                                           GrownCase{3, 2, 16, 5, 0, 3}));

// The four values are the expected bounds of the pixels whose alpha is not 0.
struct ShrunkCase {
  int width, height, size;
  int firstOpaqueRow, lastOpaqueRow, firstOpaqueColumn, lastOpaqueColumn;
};

class ShrunkIconTest : public ::testing::TestWithParam<ShrunkCase> {};

// A sprite of one colour keeps that colour where it is shrunk, and covers the middle band of
// the icon that its shape covers of the square.
TEST_P(ShrunkIconTest, IsTheSpriteShrunkSmoothlyCentredInItsOwnColour) {
  const ShrunkCase c = GetParam();
  RgbaImage sprite;
  sprite.width = c.width;
  sprite.height = c.height;
  for (int i = 0; i < c.width * c.height; ++i)
    sprite.pixels.insert(sprite.pixels.end(), {200, 40, 10, 255});
  const RgbaImage icon = IconFromSprite(sprite, c.size);
  ASSERT_EQ(icon.width, c.size);
  ASSERT_EQ(icon.height, c.size);
  // The bounds start out inverted, so an icon with no opaque pixel fails all four checks.
  int top = c.size, bottom = -1, left = c.size, right = -1;
  for (int y = 0; y < c.size; ++y) {
    for (int x = 0; x < c.size; ++x) {
      const Rgba seen = At(icon, x, y);
      if (seen[3] == 0) continue;
      // Only the colour is fixed here. Alpha may vary, since edge pixels that cover part of the
      // sprite can be translucent.
      EXPECT_EQ(seen, (Rgba{200, 40, 10, seen[3]})) << "at (" << x << ", " << y << ")";
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_EQ(top, c.firstOpaqueRow);
  EXPECT_EQ(bottom, c.lastOpaqueRow);
  EXPECT_EQ(left, c.firstOpaqueColumn);
  EXPECT_EQ(right, c.lastOpaqueColumn);
}

// For example, 300 × 17 shrunk into 32 is about 17 · 32 / 300 ≈ 1.8 rows high, which straddles
// rows 15 and 16 around the middle. A 4096 × 1 sprite shrunk into 256 fills row 127 alone.
INSTANTIATE_TEST_SUITE_P(Sprites, ShrunkIconTest,
                         ::testing::Values(ShrunkCase{300, 17, 32, 15, 16, 0, 31},
                                           ShrunkCase{3, 200, 32, 0, 31, 15, 16},
                                           ShrunkCase{64, 64, 16, 0, 15, 0, 15},
                                           ShrunkCase{4096, 1, 256, 127, 127, 0, 255}));

// A shrunk icon pixel is as opaque as the share of opaque sprite pixels it stands for.
TEST(ShrunkIcon, TransparentPixelsMakeItTranslucentWithoutTintingIt) {
  RgbaImage sprite;
  sprite.width = sprite.height = 2;
  // Two opaque pixels lie on one diagonal and two transparent magenta pixels on the other.
  sprite.pixels = {10, 20, 30, 255, 255, 0, 255, 0, 255, 0, 255, 0, 30, 40, 50, 255};
  // The opaque colours (10, 20, 30) and (30, 40, 50) average to (20, 30, 40), and the transparent
  // magenta adds nothing. Alpha is 2 · 255 / 4 = 127.5, shown as 127.
  EXPECT_EQ(At(IconFromSprite(sprite, 1), 0, 0), (Rgba{20, 30, 40, 127}));
}

TEST(PlainIcon, FillsTheIconAtEverySizeWithOpaquePixelsInTheMiddle) {
  for (int size : {16, 20, 32, 48, 256}) {
    SCOPED_TRACE(size);
    const RgbaImage icon = PlainIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    // Only the size and the middle pixel's opacity are checked, at sizes from 16 to 256.
    EXPECT_EQ(At(icon, size / 2, size / 2)[3], 255);
  }
}

}  // namespace
