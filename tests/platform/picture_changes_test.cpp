// What the browser's canvas is handed each flip: only the tiles of the picture that changed since
// it was last shown, joined into rectangles, and afterwards the shown picture is the picture.
// The pictures are the game's 800 × 600, whose last row of tiles is 24 pixels high.
#include "platform/core/picture_changes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// Where gtest and the standard library look for them: beside the rectangle.
bool operator==(const PixelRect& a, const PixelRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

}  // namespace platform

using platform::PixelRect;
using platform::TakePictureChanges;

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
// Both pictures start wholly in this colour, so before any dot is drawn nothing differs.
constexpr std::uint32_t Navy = 0xFF800000;

struct Dot {
  int x, y;
};

struct Case {
  std::string name;
  std::vector<Dot> changed;
  std::vector<PixelRect> rects;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<Dot> TopRowOfTiles() {
  std::vector<Dot> dots;
  for (int x = 16; x < Width; x += 32) dots.push_back({x, 5});
  return dots;
}

class PictureChangesTest : public testing::TestWithParam<Case> {
 protected:
  std::vector<std::uint32_t> picture = std::vector<std::uint32_t>(Width * Height, Navy);
  // Copied from `picture`, so the shown picture starts equal to it.
  std::vector<std::uint32_t> shown = picture;
  std::array<PixelRect, 64> changes{};

  // TakePictureChanges fills `room` from its start and returns how many entries it used. The tests
  // also expect it to copy the changes into `shown`.
  std::vector<PixelRect> Take(std::span<PixelRect> room) {
    const int count = TakePictureChanges(picture.data(), shown.data(), Width, Height, room);
    return {room.begin(), room.begin() + count};
  }
};

TEST_P(PictureChangesTest, ReportsTheChangedTilesJoinedIntoRunsAndShowsThem) {
  // Any value other than Navy makes the pixel differ from the shown one.
  for (const Dot& dot : GetParam().changed) picture[dot.y * Width + dot.x] = 0xFFFFFFFF;
  EXPECT_EQ(Take(changes), GetParam().rects);
  EXPECT_EQ(shown, picture);
  // `shown` was updated by the first call, so a second call must report no rectangles.
  EXPECT_TRUE(Take(changes).empty()) << "nothing changed since";
}

// Tiles are 32 pixels square. Pixel (40, 70) lies in the tile from 32 to 63 across and 64 to 95
// down. Tiles 1 and 3 of a row, with one unchanged tile between, join into one 96-wide run, while
// tiles 1 and 4 stay apart. Pixel (599 down) is in tile row 18, which starts at 576 and is cut to
// 600 − 576 = 24 rows.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureChangesTest,
    testing::Values(
        Case{"nothing", {}, {}}, Case{"one pixel: its tile", {{40, 70}}, {{32, 64, 32, 32}}},
        Case{"the first and the last pixel of a tile: one tile",
             {{32, 64}, {63, 95}},
             {{32, 64, 32, 32}}},
        Case{"two tiles side by side: one run", {{40, 70}, {70, 70}}, {{32, 64, 64, 32}}},
        Case{"one unchanged tile between two: one run across it",
             {{40, 70}, {100, 70}},
             {{32, 64, 96, 32}}},
        Case{"two unchanged tiles between two: two runs",
             {{40, 70}, {130, 70}},
             {{32, 64, 32, 32}, {128, 64, 32, 32}}},
        Case{"two rows of tiles: a run each, top first",
             {{40, 70}, {40, 0}},
             {{32, 0, 32, 32}, {32, 64, 32, 32}}},
        Case{"the bottom right corner: the last tiles are cut to the picture",
             {{799, 599}},
             {{768, 576, 32, 24}}},
        Case{"a pixel in every tile of the top row: the whole row of tiles",
             TopRowOfTiles(),
             {{0, 0, 800, 32}}}));

TEST_F(PictureChangesTest, MoreRectanglesThanRoomForThemIsTheWholePicture) {
  // Rows 0, 32 and so on up to 576 give 19 rows of tiles. In each, tiles 0 and 12 change, with
  // eleven unchanged tiles between them, making 38 rectangles for 3 places.
  for (int y = 0; y < Height; y += 32) picture[y * Width] = picture[y * Width + 400] = 0;
  std::array<PixelRect, 3> room{};
  EXPECT_EQ(Take(room), (std::vector<PixelRect>{{0, 0, Width, Height}}));
  EXPECT_EQ(shown, picture);
}

}  // namespace
