#pragma once
// What changed in a picture since it was last shown, for a display that is cheaper to update in
// parts than whole (the browser's canvas, where every pixel handed over is enlarged again). The
// picture is compared with a copy of what was shown in tiles of 32 × 32 pixels; the changed tiles
// of each row of tiles are joined into runs (across a single unchanged tile too, since a
// rectangle more costs more than a tile more), copied into the shown picture, and reported as
// rectangles, top to bottom, left to right. A game that clears and draws everything each pass
// changes only where something moved.
#include <cstdint>
#include <span>

#include "platform/core/sprite_geometry.h"

namespace platform {

constexpr int kPictureChangeTile = 32;

// Compares `picture` with `shown`, both width × height pixels, rows `width` apart, and brings
// `shown` up to date. Fills `changes` with the changed rectangles and returns how many; where
// there are more than it holds, it holds one rectangle, the whole picture. Pictures up to
// 64 tiles wide (2048 pixels).
int TakePictureChanges(const std::uint32_t* picture, std::uint32_t* shown, int width, int height,
                       std::span<PixelRect> changes);

}  // namespace platform
