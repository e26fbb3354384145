/*
 * TakePictureChanges walks the picture one row of tiles at a time: ChangedTiles marks that row's
 * changed tiles as bits, comparing each tile's pixel rows with PixelsDiffer, and each run of set
 * bits becomes a rectangle that CopyRect copies into `shown` before it is listed.
 */
#include "platform/core/picture_changes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

// Whether `count` pixels from `a` and `b` differ; two pixels at a time where it can.
bool PixelsDiffer(const std::uint32_t* a, const std::uint32_t* b, int count) {
  int i = 0;
  // Each pair of pixels is loaded into one 64-bit word by memcpy, which assumes nothing about
  // alignment; an odd count leaves one last pixel, compared on its own.
  for (; i + 2 <= count; i += 2) {
    std::uint64_t pairA = 0, pairB = 0;
    std::memcpy(&pairA, a + i, sizeof pairA);
    std::memcpy(&pairB, b + i, sizeof pairB);
    if (pairA != pairB) return true;
  }
  return i < count && a[i] != b[i];
}

// The tiles of the row of tiles from `top` to `bottom` that changed, one bit each.
std::uint64_t ChangedTiles(const std::uint32_t* picture, const std::uint32_t* shown, int width,
                           int top, int bottom) {
  const int columns = (width + kPictureChangeTile - 1) / kPictureChangeTile;
  std::uint64_t changed = 0;
  for (int y = top; y < bottom; ++y) {
    const std::ptrdiff_t row = std::ptrdiff_t{y} * width;
    for (int column = 0; column < columns; ++column) {
      const std::uint64_t bit = std::uint64_t{1} << column;
      // Once a tile is known to have changed, its remaining pixel rows are not compared again.
      if (changed & bit) continue;
      const int x = column * kPictureChangeTile;
      // Only the last column can be narrower: at width 810 there are 26 columns, and the last, at
      // x = 800, compares 10 pixels.
      if (PixelsDiffer(picture + row + x, shown + row + x, std::min(kPictureChangeTile, width - x)))
        changed |= bit;
    }
  }
  return changed;
}

void CopyRect(const std::uint32_t* picture, std::uint32_t* shown, int width, const PixelRect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::ptrdiff_t at = std::ptrdiff_t{y} * width + r.x;
    std::memcpy(shown + at, picture + at, sizeof(std::uint32_t) * r.w);
  }
}

}  // namespace

int TakePictureChanges(const std::uint32_t* picture, std::uint32_t* shown, int width, int height,
                       std::span<PixelRect> changes) {
  const int columns = (width + kPictureChangeTile - 1) / kPictureChangeTile;
  int count = 0;
  bool overflowed = false;
  for (int top = 0; top < height; top += kPictureChangeTile) {
    const int bottom = std::min(top + kPictureChangeTile, height);
    const std::uint64_t changed = ChangedTiles(picture, shown, width, top, bottom);
    for (int column = 0; column < columns;) {
      if (!(changed >> column & 1)) {
        ++column;
        continue;
      }
      // With tiles 0 and 2 changed and 3 and 4 not, the run grows over tile 1 because tile 2
      // follows it, then stops at end = 3.
      int end = column + 1;  // past the run, which goes on across one unchanged tile
      while (end < columns &&
             ((changed >> end & 1) || (end + 1 < columns && changed >> (end + 1) & 1)))
        ++end;
      const int x = column * kPictureChangeTile;
      const PixelRect rect{x, top, std::min(end * kPictureChangeTile, width) - x, bottom - top};
      // The copy happens whether or not the rectangle fits in `changes`, so `shown` is brought up
      // to date either way.
      CopyRect(picture, shown, width, rect);
      if (count < static_cast<int>(changes.size()))
        changes[count++] = rect;
      else
        overflowed = true;
      column = end;
    }
  }
  if (!overflowed) return count;
  // With no room at all, nothing is reported even though `shown` was updated.
  if (changes.empty()) return 0;
  changes[0] = PixelRect{0, 0, width, height};
  return 1;
}

}  // namespace platform
