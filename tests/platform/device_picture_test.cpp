// The game's picture mixed onto a screen's own pixels: against a plain floating-point area mix at
// scales whole, not whole and below one, in the byte order a page's image takes, and only what
// changed handed over again.
#include "platform/core/device_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::AreaTaps;
using platform::DevicePicture;
using platform::DeviceRect;

struct Source {
  int width, height;
  std::vector<std::uint32_t> pixels;

  Source(int w, int h, unsigned seed) : width(w), height(h), pixels(std::size_t(w) * h) {
    std::mt19937 random(seed);
    for (auto& p : pixels) p = random();
  }
  std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
};

// How much of source pixel `i` lies under device pixel `d`, as a share of the device pixel.
double Covered(int i, int d, int sourceSize, int deviceSize) {
  const double scale = double(deviceSize) / sourceSize;
  const double start = std::max(i * scale, double(d));
  const double end = std::min((i + 1) * scale, double(d + 1));
  return std::max(0.0, end - start);
}

// One byte of device pixel (x, y), mixed in floating point.
double ExactByte(const Source& s, int deviceWidth, int deviceHeight, int x, int y, int byte) {
  double sum = 0;
  for (int sy = 0; sy < s.height; ++sy) {
    const double cy = Covered(sy, y, s.height, deviceHeight);
    if (cy == 0) continue;
    for (int sx = 0; sx < s.width; ++sx) {
      const double cx = Covered(sx, x, s.width, deviceWidth);
      if (cx == 0) continue;
      sum += cx * cy * ((s.pixels[std::size_t(sy) * s.width + sx] >> (8 * byte)) & 0xFF);
    }
  }
  return sum;
}

// The source's pixels are 0xAARRGGBB; the device's the bytes R, G, B, A (0xAABBGGRR).
std::uint32_t AsDeviceBytes(std::uint32_t argb) {
  return (argb & 0xFF00FF00U) | ((argb >> 16) & 0xFFU) | ((argb & 0xFFU) << 16);
}
constexpr int kDeviceByte[4] = {2, 1, 0, 3};  // of each source byte

int LargestError(const Source& s, const DevicePicture& picture) {
  int largest = 0;
  for (int y = 0; y < picture.DeviceHeight(); ++y)
    for (int x = 0; x < picture.DeviceWidth(); ++x)
      for (int byte = 0; byte < 4; ++byte) {
        const std::uint32_t p = picture.Pixels()[std::size_t(y) * picture.DeviceWidth() + x];
        const int mixed = int((p >> (8 * kDeviceByte[byte])) & 0xFF);
        const double exact =
            ExactByte(s, picture.DeviceWidth(), picture.DeviceHeight(), x, y, byte);
        largest = std::max(largest, int(std::ceil(std::abs(mixed - exact) - 1e-9)));
      }
  return largest;
}

struct Size {
  int sourceWidth, sourceHeight, deviceWidth, deviceHeight;
};

std::string Name(const Size& s) {
  return std::to_string(s.sourceWidth) + "x" + std::to_string(s.sourceHeight) + " on " +
         std::to_string(s.deviceWidth) + "x" + std::to_string(s.deviceHeight);
}

// Whole scales, the page's usual ones (1.95, 2.4, 2.56), odd ones and reductions.
const Size kSizes[] = {
    {40, 30, 40, 30},  {40, 30, 80, 60}, {40, 30, 120, 90}, {40, 30, 78, 58}, {40, 30, 96, 72},
    {50, 30, 128, 77}, {40, 30, 41, 31}, {40, 30, 28, 21},  {40, 30, 13, 10}, {37, 23, 100, 61},
};

TEST(DevicePicture, EachDevicePixelIsTheAreaMixOfTheGamePixelsUnderIt) {
  for (const Size& size : kSizes) {
    const Source source(size.sourceWidth, size.sourceHeight, 7);
    DevicePicture picture;
    picture.Resize(size.sourceWidth, size.sourceHeight, size.deviceWidth, size.deviceHeight);
    const auto& changed = picture.Update(source.pixels.data(), source.width);
    ASSERT_EQ(changed.size(), 1U) << Name(size);
    EXPECT_EQ(changed[0].w, size.deviceWidth) << Name(size);
    EXPECT_EQ(changed[0].h, size.deviceHeight) << Name(size);
    // Two roundings, one for each axis.
    EXPECT_LE(LargestError(source, picture), 2) << Name(size);
  }
}

TEST(DevicePicture, AtAWholeScaleEveryGamePixelIsCopiedUnmixed) {
  const Source source(40, 30, 3);
  DevicePicture picture;
  picture.Resize(40, 30, 120, 90);
  picture.Update(source.pixels.data(), source.width);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x)
      ASSERT_EQ(picture.Pixels()[std::size_t(y) * 120 + x],
                AsDeviceBytes(source.pixels[(y / 3) * 40 + x / 3]))
          << x << "," << y;
}

TEST(DevicePicture, SharesOfEveryDevicePixelSumToTheWhole) {
  for (const Size& size : kSizes)
    for (const auto& taps : AreaTaps(size.sourceWidth, size.deviceWidth)) {
      int total = 0;
      for (auto share : taps.weights) total += share;
      EXPECT_EQ(total, 256) << Name(size);
      EXPECT_LE(taps.first + int(taps.weights.size()), size.sourceWidth) << Name(size);
    }
}

// A pass that changes pixels: every device pixel that now differs from a mix made from scratch
// lies in a rectangle handed over, and after it the picture equals that mix.
TEST(DevicePicture, HandsOverExactlyWhatChanged) {
  struct Change {
    const char* what;
    std::vector<std::pair<int, int>> pixels;  // in the 100 × 70 source
  };
  const Change changes[] = {
      {"nothing", {}},
      {"one pixel in a tile's middle", {{40, 40}}},
      {"the last pixel of a tile, whose edge is shared", {{31, 31}}},
      {"the picture's last pixel, in a tile cut short", {{99, 69}}},
      {"tiles apart on one band", {{5, 5}, {70, 5}}},
      {"two bands", {{5, 5}, {5, 40}}},
      {"the first pixel", {{0, 0}}},
  };
  for (const Size device :
       {Size{100, 70, 195, 136}, Size{100, 70, 200, 140}, Size{100, 70, 64, 45}}) {
    // Compared whole, or only under rectangles around the changes that reach off the picture
    // at its corners: the same result.
    for (const bool limited : {false, true})
      for (const Change& change : changes) {
        Source source(100, 70, 11);
        DevicePicture picture;
        picture.Resize(100, 70, device.deviceWidth, device.deviceHeight);
        picture.Update(source.pixels.data(), source.width);
        const std::vector<std::uint32_t> before(
            picture.Pixels(),
            picture.Pixels() + std::size_t(device.deviceWidth) * device.deviceHeight);
        for (auto [x, y] : change.pixels) source.at(x, y) ^= 0x00FFFFFFU;
        std::vector<platform::PixelRect> around;
        for (auto [x, y] : change.pixels) around.push_back({x - 3, y - 3, 7, 7});
        if (limited) picture.CompareOnlyWithin(around);
        const std::vector<DeviceRect> rects = picture.Update(source.pixels.data(), source.width);

        DevicePicture fresh;
        fresh.Resize(100, 70, device.deviceWidth, device.deviceHeight);
        fresh.Update(source.pixels.data(), source.width);
        const auto context =
            Name(device) + ", " + change.what + (limited ? ", compared around it" : "");
        EXPECT_EQ(rects.empty(), change.pixels.empty()) << context;
        for (int y = 0; y < device.deviceHeight; ++y)
          for (int x = 0; x < device.deviceWidth; ++x) {
            const std::size_t i = std::size_t(y) * device.deviceWidth + x;
            ASSERT_EQ(picture.Pixels()[i], fresh.Pixels()[i]) << context << " at " << x << "," << y;
            if (before[i] == fresh.Pixels()[i]) continue;
            const bool handedOver =
                std::any_of(rects.begin(), rects.end(), [&](const DeviceRect& r) {
                  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                });
            ASSERT_TRUE(handedOver) << context << ": " << x << "," << y << " changed unsaid";
          }
        // Only what lies near a change goes: never the whole picture for a pixel.
        long long area = 0;
        for (const DeviceRect& r : rects) area += 1LL * r.w * r.h;
        EXPECT_LE(area, (long long)change.pixels.size() * 4 * DevicePicture::kTile *
                            DevicePicture::kTile * device.deviceWidth * device.deviceHeight /
                            (100 * 70))
            << context;
      }
  }
}

TEST(DevicePicture, ASizeOfNothingHandsOverNothing) {
  const Source source(10, 10, 1);
  for (const Size size :
       {Size{10, 10, 0, 0}, Size{10, 10, -5, 7}, Size{0, 0, 20, 20}, Size{-1, 10, 20, 20}}) {
    DevicePicture picture;
    picture.Resize(size.sourceWidth, size.sourceHeight, size.deviceWidth, size.deviceHeight);
    EXPECT_TRUE(picture.Update(source.pixels.data(), source.width).empty()) << Name(size);
  }
}

TEST(DevicePicture, RedrawAllHandsOverTheWholePictureUnchanged) {
  const Source source(100, 70, 5);
  DevicePicture picture;
  picture.Resize(100, 70, 150, 105);
  picture.Update(source.pixels.data(), source.width);
  EXPECT_TRUE(picture.Update(source.pixels.data(), source.width).empty());
  picture.RedrawAll();
  const auto& rects = picture.Update(source.pixels.data(), source.width);
  ASSERT_EQ(rects.size(), 1U);
  EXPECT_EQ(rects[0].w * rects[0].h, 150 * 105);
}

}  // namespace
