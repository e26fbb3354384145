// The cost of showing one pass's picture on a page's canvas: the 800 × 600 picture compared
// with the last tile by tile and what changed mixed onto the device's pixels, at a phone's and a
// tablet's sizes and at a whole factor. Each pass moves 23 sprites (32 × 32) by a few pixels on a
// navy playfield, as six monsters, the player and shots do; once a second the status line
// changes too.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/core/device_picture.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr std::uint32_t kNavy = 0xFF000080U;

struct Scene {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight);
  int pass = 0;

  void Fill(int x0, int y0, int w, int h, std::uint32_t colour) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[y * kWidth + x] = colour;
  }
  // The next pass's picture: sprites drifting right and down, each at its own place.
  void Draw() {
    ++pass;
    Fill(0, 0, kWidth, kHeight, kNavy);
    for (int sprite = 0; sprite < 23; ++sprite) {
      const int x = (sprite * 97 + pass * (1 + sprite % 4)) % (kWidth - 32);
      const int y = (sprite * 53 + pass * (sprite % 3)) % (kHeight - 32);
      Fill(x, y, 32, 32, 0xFF00FF00U + static_cast<std::uint32_t>(sprite) * 0x0A0000U);
      Fill(x + 8, y + 8, 16, 16, 0xFFFFFF00U);
    }
    Fill(0, 0, 200, 16, (pass / 60) % 2 ? 0xFFFF00FFU : 0xFFFFFFFFU);
  }
};

void ShowPass(benchmark::State& state) {
  Scene scene;
  platform::DevicePicture picture;
  picture.Resize(kWidth, kHeight, static_cast<int>(state.range(0)),
                 static_cast<int>(state.range(1)));
  scene.Draw();
  picture.Update(scene.pixels.data(), kWidth);
  long long devicePixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Draw();
    state.ResumeTiming();
    for (const auto& rect : picture.Update(scene.pixels.data(), kWidth))
      devicePixels += 1LL * rect.w * rect.h;
  }
  state.counters["device pixels a pass"] =
      benchmark::Counter(static_cast<double>(devicePixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShowPass)
    ->Args({1560, 1170})  // a phone held sideways, 3 device pixels to the CSS pixel
    ->Args({2048, 1536})  // a tablet, 2 device pixels to the CSS pixel
    ->Args({1600, 1200})  // a whole factor
    ->Unit(benchmark::kMicrosecond);

// A pass whose picture did not change: the comparison alone.
void ShowUnchangedPass(benchmark::State& state) {
  Scene scene;
  platform::DevicePicture picture;
  picture.Resize(kWidth, kHeight, 1560, 1170);
  scene.Draw();
  picture.Update(scene.pixels.data(), kWidth);
  for (auto _ : state)
    if (!picture.Update(scene.pixels.data(), kWidth).empty()) state.SkipWithError("changed");
}
BENCHMARK(ShowUnchangedPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
