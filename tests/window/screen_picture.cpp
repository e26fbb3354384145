/*
 * Answers questions about a captured screen picture, whose pixels are packed colours stored row by
 * row. Each area query first clips its area to the picture, then scans it row by row through At.
 * Patches instead scans the whole picture and flood-fills regions of one colour. WritePpm unpacks
 * the same colour layout into bytes for a person to look at.
 */
#include "tests/window/screen_picture.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <utility>

namespace window_harness {

std::string Describe(const Rect& rect) {
  return std::to_string(rect.Width()) + "x" + std::to_string(rect.Height()) + " at (" +
         std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")";
}

Rect ScreenPicture::Clip(Rect area) const {
  // An empty area stands for the whole picture. Otherwise the area is cut to the picture's edges,
  // so {-5, 0, 900, 10} on an 800x600 picture becomes {0, 0, 800, 10}.
  if (area.Empty()) return Rect{0, 0, width, height};
  return Rect{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width),
              std::min(area.bottom, height)};
}

Rect ScreenPicture::BoundsOf(Colour colour, Rect area) const {
  area = Clip(area);
  // Starts inverted so the first match sets all four edges: a single match at (3, 4) gives {3, 4,
  // 4, 5}.
  Rect found{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (At(x, y) == colour) {
        found.left = std::min(found.left, x);
        found.top = std::min(found.top, y);
        found.right = std::max(found.right, x + 1);
        found.bottom = std::max(found.bottom, y + 1);
      }
  // Any match makes right at least 1, so a negative right means nothing matched and an empty Rect
  // is returned.
  return found.right < 0 ? Rect{} : found;
}

int ScreenPicture::Count(Colour colour, Rect area) const {
  area = Clip(area);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour;
  return count;
}

bool ScreenPicture::AllOf(Colour colour, Rect area, Rect except) const {
  area = Clip(area);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      // except is not clipped and is tested for each pixel; an except with no width or height
      // leaves every pixel checked.
      const bool excepted =
          x >= except.left && x < except.right && y >= except.top && y < except.bottom;
      if (!excepted && At(x, y) != colour) return false;
    }
  return true;
}

int ScreenPicture::CountOther(const std::vector<Colour>& allowed, Rect area) const {
  area = Clip(area);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      count += std::find(allowed.begin(), allowed.end(), At(x, y)) == allowed.end();
  return count;
}

std::vector<Rect> ScreenPicture::Patches(Colour colour) const {
  std::vector<Rect> patches;
  // Marks pixels already taken into a patch, indexed y * width + x like pixels, so each pixel
  // belongs to at most one patch.
  std::vector<bool> seen(pixels.size(), false);
  std::vector<std::pair<int, int>> pending;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (seen[static_cast<std::size_t>(y) * width + x] || At(x, y) != colour) continue;
      Rect patch{x, y, x + 1, y + 1};
      // Depth-first fill with an explicit stack over four neighbours only, so two pixels touching
      // only at a corner form separate patches.
      pending.assign(1, {x, y});
      // Marked when pushed rather than when popped, so no pixel is queued twice.
      seen[static_cast<std::size_t>(y) * width + x] = true;
      while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        patch = Rect{std::min(patch.left, px), std::min(patch.top, py),
                     std::max(patch.right, px + 1), std::max(patch.bottom, py + 1)};
        for (const auto& [nx, ny] :
             {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const std::size_t index = static_cast<std::size_t>(ny) * width + nx;
          if (seen[index] || At(nx, ny) != colour) continue;
          seen[index] = true;
          pending.push_back({nx, ny});
        }
      }
      // Only the bounding box is kept, so boxes of different patches can overlap; they come in the
      // scan order of each patch's first pixel.
      patches.push_back(patch);
    }
  return patches;
}

void ScreenPicture::WritePpm(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  for (const Colour c : pixels) {
    // Colour keeps red in the lowest byte, then green, then blue, and PPM wants the bytes red,
    // green, blue.
    const char rgb[3] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                         static_cast<char>((c >> 16) & 0xFF)};
    out.write(rgb, 3);
  }
}

}  // namespace window_harness
