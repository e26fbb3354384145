#pragma once
// The game's picture on a screen's own pixels, at any size: each device pixel is the mix of the
// game pixels it covers, weighed by how much of it each covers. So every game pixel comes out
// the same size, pure in its middle with at most one mixed pixel at each edge wherever it is
// larger than a device pixel, and a picture shown across the device pixels one for one needs no
// further scaling by the browser, which would blur it or drop columns.
// Only what changed is mixed again: the game's picture is compared with the last one tile by
// tile, and the device rectangles that changed are listed for the page to copy.
#include <cstdint>
#include <vector>

#include "platform/core/sprite_geometry.h"

namespace platform {

struct DeviceRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Which source pixels (from `first`, as many as `weights` has) make up one device pixel along an
// axis, and their shares out of 256.
struct AxisTaps {
  int first = 0;
  std::vector<std::uint16_t> weights;
};

// The taps of each of `deviceSize` pixels across `sourceSize` source pixels: the area of each
// source pixel under the device pixel, rounded so that every device pixel's shares sum to 256.
std::vector<AxisTaps> AreaTaps(int sourceSize, int deviceSize);

class DevicePicture {
 public:
  // The source's and the device's sizes; the next Update mixes everything anew.
  void Resize(int sourceWidth, int sourceHeight, int deviceWidth, int deviceHeight);

  // The next Update mixes everything anew, as after Resize: the page lost what it had.
  void RedrawAll() { redrawAll_ = true; }

  // The next Update compares only the tiles under these rectangles of the source: the source
  // is known to be the same as at the last Update everywhere else.
  void CompareOnlyWithin(const std::vector<PixelRect>& rects);

  // Mixes what changed in `source` (sourceWidth × sourceHeight pixels 0xAARRGGBB, `pitch` pixels
  // from one row to the next) since the last Update and returns the device rectangles that were
  // mixed anew, none when nothing changed.
  const std::vector<DeviceRect>& Update(const std::uint32_t* source, int pitch);

  // The device's pixels, row after row, each as the bytes red, green, blue, alpha: as a page's
  // ImageData holds them.
  const std::uint32_t* Pixels() const { return device_.data(); }
  int DeviceWidth() const { return deviceWidth_; }
  int DeviceHeight() const { return deviceHeight_; }

  // The side of the square tiles that are compared, in source pixels.
  static constexpr int kTile = 8;

 private:
  struct SourceRect {
    int x0, y0, x1, y1;
    [[nodiscard]] long long Area() const { return 1LL * (x1 - x0) * (y1 - y0); }
  };
  void AddChange(int x0, int y0, int x1, int y1);
  void MixRect(const std::uint32_t* source, int pitch, const SourceRect& rect);
  void MixSourceRow(const std::uint32_t* sourceRow, int deviceX0, int deviceX1,
                    std::uint32_t* out) const;

  int sourceWidth_ = 0, sourceHeight_ = 0;
  int deviceWidth_ = 0, deviceHeight_ = 0;
  struct TapPair {
    int first;                // and the one after it, with the rest of the share
    std::uint32_t share = 0;  // of `first`, out of 256
  };
  std::vector<AxisTaps> columns_, rows_;
  std::vector<TapPair> columnPairs_;  // where every column has one tap or two
  std::vector<std::uint32_t> device_;
  std::vector<std::uint32_t> last_;  // the source as last mixed
  std::vector<std::uint32_t> mixedRows_[2];
  std::vector<std::uint32_t> sums_;         // a reduced row's sums, two lanes a pixel
  std::vector<std::uint8_t> tileChanged_;   // across one band
  std::vector<std::uint8_t> tileCompared_;  // every tile, where CompareOnlyWithin limits it
  bool compareLimited_ = false;
  std::vector<SourceRect> open_;  // what changed, in the source's pixels
  std::vector<DeviceRect> changed_;
  bool redrawAll_ = true;
};

}  // namespace platform
