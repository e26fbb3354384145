#include "platform/core/device_picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::uint32_t kLowBytes = 0x00FF00FFU;  // bytes 0 and 2; bytes 1 and 3 shifted down
constexpr std::uint32_t kHalf = 0x00800080U;      // rounds each of the two sums to the nearest

// Weighted sums of four bytes at once, two in each 32-bit half-word pair: every share is at
// most 256 and the shares of a pixel sum to 256, so no byte's sum spills into the next.
struct PixelSum {
  std::uint32_t low = kHalf, high = kHalf;

  void Add(std::uint32_t pixel, std::uint32_t share) {
    low += (pixel & kLowBytes) * share;
    high += ((pixel >> 8) & kLowBytes) * share;
  }
  [[nodiscard]] std::uint32_t Pixel() const {
    return ((low >> 8) & kLowBytes) | (high & ~kLowBytes);
  }
};

std::uint32_t Mix(std::uint32_t a, std::uint32_t shareA, std::uint32_t b, std::uint32_t shareB) {
  PixelSum sum;
  sum.Add(a, shareA);
  sum.Add(b, shareB);
  return sum.Pixel();
}

// 0xAARRGGBB as the bytes R, G, B, A in memory (whose order, little-endian, reads 0xAABBGGRR).
std::uint32_t RgbaBytes(std::uint32_t argb) {
  return (argb & 0xFF00FF00U) | ((argb >> 16) & 0xFFU) | ((argb & 0xFFU) << 16);
}

// The first device pixel that covers any of source pixel `source`, and the one past the last.
int FirstDevicePixel(int source, int sourceSize, int deviceSize) {
  return static_cast<int>(static_cast<long long>(source) * deviceSize / sourceSize);
}
int EndDevicePixel(int sourceEnd, int sourceSize, int deviceSize) {
  const long long end =
      (static_cast<long long>(sourceEnd) * deviceSize + sourceSize - 1) / sourceSize;
  return static_cast<int>(std::min<long long>(end, deviceSize));
}

// Whether `count` pixels from `a` and `b` are the same, eight bytes at a time: the library's
// memcmp goes byte by byte in a browser.
bool SameSpan(const std::uint32_t* a, const std::uint32_t* b, int count) {
  int i = 0;
  // Eight pixels at a time, their differences gathered before a single test.
  for (; i + 8 <= count; i += 8) {
    std::uint64_t wordsA[4], wordsB[4];
    std::memcpy(wordsA, a + i, sizeof wordsA);
    std::memcpy(wordsB, b + i, sizeof wordsB);
    if (((wordsA[0] ^ wordsB[0]) | (wordsA[1] ^ wordsB[1]) | (wordsA[2] ^ wordsB[2]) |
         (wordsA[3] ^ wordsB[3])) != 0)
      return false;
  }
  for (; i < count; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

std::vector<AxisTaps> AreaTaps(int sourceSize, int deviceSize) {
  std::vector<AxisTaps> taps(static_cast<std::size_t>(std::max(deviceSize, 0)));
  if (sourceSize <= 0) return taps;
  // In units where a device pixel is sourceSize long and a source pixel deviceSize long, both
  // axes are whole numbers.
  const long long s = sourceSize;
  const long long d = deviceSize;
  for (long long device = 0; device < d; ++device) {
    const long long start = device * s;
    const long long end = start + s;
    AxisTaps& tap = taps[static_cast<std::size_t>(device)];
    tap.first = static_cast<int>(start / d);
    int total = 0;
    std::size_t largest = 0;
    std::uint16_t largestShare = 0;
    for (long long source = tap.first; source * d < end && source < s; ++source) {
      const long long covered = std::min(end, (source + 1) * d) - std::max(start, source * d);
      const auto share = static_cast<std::uint16_t>((covered * 256 + s / 2) / s);
      if (share > largestShare) {
        largestShare = share;
        largest = tap.weights.size();
      }
      tap.weights.push_back(share);
      total += share;
    }
    // Rounding may leave the shares a little off 256: the largest takes up the difference.
    tap.weights[largest] = static_cast<std::uint16_t>(tap.weights[largest] + 256 - total);
  }
  return taps;
}

void DevicePicture::Resize(int sourceWidth, int sourceHeight, int deviceWidth, int deviceHeight) {
  // A size of nothing mixes nothing (Update hands over nothing).
  sourceWidth_ = std::max(sourceWidth, 0);
  sourceHeight_ = std::max(sourceHeight, 0);
  deviceWidth_ = std::max(deviceWidth, 0);
  deviceHeight_ = std::max(deviceHeight, 0);
  sourceWidth = sourceWidth_;
  sourceHeight = sourceHeight_;
  deviceWidth = deviceWidth_;
  deviceHeight = deviceHeight_;
  columns_ = AreaTaps(sourceWidth, deviceWidth);
  rows_ = AreaTaps(sourceHeight, deviceHeight);
  // Enlarged, a device pixel covers one source pixel or two side by side: a pair of plain
  // numbers per column, read in the innermost loop.
  columnPairs_.clear();
  if (sourceWidth > 0 && std::all_of(columns_.begin(), columns_.end(),
                                     [](const AxisTaps& taps) { return taps.weights.size() <= 2; }))
    for (const AxisTaps& taps : columns_) columnPairs_.push_back({taps.first, taps.weights[0]});
  device_.assign(static_cast<std::size_t>(deviceWidth) * deviceHeight, 0);
  last_.assign(static_cast<std::size_t>(sourceWidth) * sourceHeight, 0);
  tileChanged_.assign(static_cast<std::size_t>((sourceWidth + kTile - 1) / kTile), 0);
  tileCompared_.assign(tileChanged_.size() * ((sourceHeight + kTile - 1) / kTile), 0);
  compareLimited_ = false;
  redrawAll_ = true;
}

void DevicePicture::CompareOnlyWithin(const std::vector<PixelRect>& rects) {
  if (!compareLimited_) std::fill(tileCompared_.begin(), tileCompared_.end(), 0);
  compareLimited_ = true;
  const int tilesAcross = (sourceWidth_ + kTile - 1) / kTile;
  for (const PixelRect& rect : rects) {
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = static_cast<int>(std::min<long long>(1LL * rect.x + rect.w, sourceWidth_));
    const int y1 = static_cast<int>(std::min<long long>(1LL * rect.y + rect.h, sourceHeight_));
    if (x0 >= x1 || y0 >= y1) continue;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
      std::fill_n(&tileCompared_[static_cast<std::size_t>(ty) * tilesAcross + x0 / kTile],
                  (x1 - 1) / kTile - x0 / kTile + 1, 1);
  }
}

// Notes the changed rectangle [x0, x1) × [y0, y1) of one band of tiles. Where it lies under a
// rectangle of the band above, both become their bounding box, as long as that adds little
// that did not change: a moving sprite is one rectangle, not one a band, and each rectangle
// costs the page a call.
void DevicePicture::AddChange(int x0, int y0, int x1, int y1) {
  for (SourceRect& open : open_) {
    if (open.y1 != y0 || x1 <= open.x0 || x0 >= open.x1) continue;
    const SourceRect both{std::min(open.x0, x0), open.y0, std::max(open.x1, x1), y1};
    const long long apart =
        1LL * (open.x1 - open.x0) * (open.y1 - open.y0) + 1LL * (x1 - x0) * (y1 - y0);
    if (4 * both.Area() <= 5 * apart) {
      open = both;
      return;
    }
  }
  open_.push_back({x0, y0, x1, y1});
}

const std::vector<DeviceRect>& DevicePicture::Update(const std::uint32_t* source, int pitch) {
  changed_.clear();
  if (deviceWidth_ <= 0 || deviceHeight_ <= 0 || sourceWidth_ <= 0 || sourceHeight_ <= 0)
    return changed_;
  const bool limited = std::exchange(compareLimited_, false);
  if (redrawAll_) {
    redrawAll_ = false;
    for (int y = 0; y < sourceHeight_; ++y)
      std::copy_n(source + static_cast<std::ptrdiff_t>(y) * pitch, sourceWidth_,
                  &last_[static_cast<std::size_t>(y) * sourceWidth_]);
    MixRect(source, pitch, {0, 0, sourceWidth_, sourceHeight_});
    return changed_;
  }
  // Each band of tiles, row by row: a tile found changed is not compared again in the band's
  // later rows, and is copied once. Runs of changed tiles side by side are one rectangle; one
  // step past the last tile ends the last run.
  open_.clear();
  const int tilesAcross = (sourceWidth_ + kTile - 1) / kTile;
  for (int y0 = 0; y0 < sourceHeight_; y0 += kTile) {
    const int y1 = std::min(y0 + kTile, sourceHeight_);
    // Where the comparison is limited, the tiles outside it count as compared and the same.
    const std::uint8_t* compared =
        limited ? &tileCompared_[static_cast<std::size_t>(y0 / kTile) * tilesAcross] : nullptr;
    if (compared && std::none_of(compared, compared + tilesAcross, [](auto t) { return t; }))
      continue;
    std::fill(tileChanged_.begin(), tileChanged_.end(), 0);
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* now = source + static_cast<std::ptrdiff_t>(y) * pitch;
      const std::uint32_t* before = &last_[static_cast<std::size_t>(y) * sourceWidth_];
      if (!compared && SameSpan(now, before, sourceWidth_)) continue;  // most rows, at one go
      for (int tile = 0; tile < tilesAcross; ++tile) {
        const int x0 = tile * kTile;
        if (!tileChanged_[tile] && (!compared || compared[tile]) &&
            !SameSpan(now + x0, before + x0, std::min(kTile, sourceWidth_ - x0)))
          tileChanged_[tile] = 1;
      }
    }
    int runStart = -1;
    for (int tile = 0; tile <= tilesAcross; ++tile) {
      const int x0 = tile * kTile;
      const bool changed = tile < tilesAcross && tileChanged_[tile];
      if (changed) {
        const int width = std::min(kTile, sourceWidth_ - x0);
        for (int y = y0; y < y1; ++y)
          std::copy_n(source + static_cast<std::ptrdiff_t>(y) * pitch + x0, width,
                      &last_[static_cast<std::size_t>(y) * sourceWidth_ + x0]);
      }
      if (changed && runStart < 0) runStart = x0;
      if (!changed && runStart >= 0) {
        AddChange(runStart, y0, std::min(x0, sourceWidth_), y1);
        runStart = -1;
      }
    }
  }
  for (const SourceRect& rect : open_) MixRect(source, pitch, rect);
  return changed_;
}

void DevicePicture::MixSourceRow(const std::uint32_t* sourceRow, int deviceX0, int deviceX1,
                                 std::uint32_t* out) const {
  if (!columnPairs_.empty()) {
    for (int x = deviceX0; x < deviceX1; ++x) {
      const TapPair& pair = columnPairs_[static_cast<std::size_t>(x)];
      const std::uint32_t first = sourceRow[pair.first];
      *out++ = RgbaBytes(pair.share == 256
                             ? first
                             : Mix(first, pair.share, sourceRow[pair.first + 1], 256 - pair.share));
    }
    return;
  }
  for (int x = deviceX0; x < deviceX1; ++x) {
    const AxisTaps& taps = columns_[static_cast<std::size_t>(x)];
    PixelSum sum;
    for (std::size_t i = 0; i < taps.weights.size(); ++i)
      sum.Add(sourceRow[taps.first + static_cast<int>(i)], taps.weights[i]);
    *out++ = RgbaBytes(sum.Pixel());
  }
}

// Mixes the device pixels that cover any of the source's rectangle.
void DevicePicture::MixRect(const std::uint32_t* source, int pitch, const SourceRect& rect) {
  const int x0 = FirstDevicePixel(rect.x0, sourceWidth_, deviceWidth_);
  const int x1 = EndDevicePixel(rect.x1, sourceWidth_, deviceWidth_);
  const int y0 = FirstDevicePixel(rect.y0, sourceHeight_, deviceHeight_);
  const int y1 = EndDevicePixel(rect.y1, sourceHeight_, deviceHeight_);
  if (x0 >= x1 || y0 >= y1) return;
  const auto width = static_cast<std::size_t>(x1 - x0);
  // A source row mixed across the rectangle serves the device rows that cover it; with the
  // picture enlarged, two at a time are enough, and each is mixed once.
  int held[2] = {-1, -1};
  for (auto& row : mixedRows_) row.resize(width);
  const auto mixedRow = [&](int sourceRow) -> const std::uint32_t* {
    const int slot = sourceRow & 1;
    if (held[slot] != sourceRow) {
      MixSourceRow(source + static_cast<std::ptrdiff_t>(sourceRow) * pitch, x0, x1,
                   mixedRows_[slot].data());
      held[slot] = sourceRow;
    }
    return mixedRows_[slot].data();
  };
  for (int y = y0; y < y1; ++y) {
    const AxisTaps& taps = rows_[static_cast<std::size_t>(y)];
    std::uint32_t* out = &device_[static_cast<std::size_t>(y) * deviceWidth_ + x0];
    const std::size_t count = taps.weights.size();
    if (count == 1) {
      std::memcpy(out, mixedRow(taps.first), width * sizeof(std::uint32_t));
    } else if (count == 2) {
      const std::uint32_t* above = mixedRow(taps.first);
      const std::uint32_t* below = mixedRow(taps.first + 1);
      const std::uint32_t shareAbove = taps.weights[0];
      const std::uint32_t shareBelow = taps.weights[1];
      for (std::size_t x = 0; x < width; ++x)
        out[x] = Mix(above[x], shareAbove, below[x], shareBelow);
    } else {
      // A picture reduced: more source rows to a device row, summed one after another, each
      // sum of two bytes a lane as PixelSum keeps them.
      sums_.assign(2 * width, kHalf);
      for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t* row = mixedRow(taps.first + static_cast<int>(i));
        const std::uint32_t share = taps.weights[i];
        for (std::size_t x = 0; x < width; ++x) {
          sums_[2 * x] += (row[x] & kLowBytes) * share;
          sums_[2 * x + 1] += ((row[x] >> 8) & kLowBytes) * share;
        }
      }
      for (std::size_t x = 0; x < width; ++x)
        out[x] = ((sums_[2 * x] >> 8) & kLowBytes) | (sums_[2 * x + 1] & ~kLowBytes);
    }
  }
  changed_.push_back({x0, y0, x1 - x0, y1 - y0});
}

}  // namespace platform
