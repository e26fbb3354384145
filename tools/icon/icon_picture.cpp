/*
 * Turns a straight-RGBA sprite into a square RGBA icon of a requested size, with pixels addressed
 * as four bytes at (y * width + x) * 4. IconFromSprite picks the path: an empty sprite gives a
 * transparent square, a sprite whose longer side fits is enlarged by GrownByWholePixels, and a
 * larger one is box-averaged by Shrunk with Covered. PlainIcon turns the built-in character art
 * into a 16-pixel sprite and sends it down the same path.
 */
#include "tools/icon/icon_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

Rgba PixelAt(const RgbaImage& image, int x, int y) {
  // The offset is computed in size_t so that y * width cannot overflow int; there is no bounds
  // check, so callers keep x and y inside the image.
  const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

RgbaImage TransparentSquare(int size) {
  RgbaImage icon;
  icon.width = icon.height = size;
  icon.pixels.assign(static_cast<std::size_t>(size) * size * 4, 0);
  return icon;
}

void Put(RgbaImage& image, int x, int y, Rgba colour) {
  std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

RgbaImage GrownByWholePixels(const RgbaImage& sprite, int size, int factor) {
  RgbaImage icon = TransparentSquare(size);
  // Integer division puts any odd leftover pixel on the right or bottom; for size 48, a 20 by 16
  // sprite and factor 2, left is 4 and top is 8.
  const int left = (size - sprite.width * factor) / 2;
  const int top = (size - sprite.height * factor) / 2;
  for (int y = 0; y < sprite.height * factor; ++y)
    for (int x = 0; x < sprite.width * factor; ++x)
      Put(icon, left + x, top + y, PixelAt(sprite, x / factor, y / factor));
  return icon;
}

// The square's pixels [first, last) that icon pixel `i` of `size` covers, along one axis.
void Covered(int i, int size, int squareSide, int& first, int& last) {
  first = i * squareSide / size;
  // For size 16 and side 40, pixel 0 covers [0, 2) and pixel 1 covers [2, 5); the max keeps at
  // least one square pixel per icon pixel.
  last = std::max(first + 1, (i + 1) * squareSide / size);
}

// The sprite centred on a square of `side`, shrunk to `size`. Colours are averaged weighted by
// their opacity, so transparent pixels tint nothing; the opacity is the share of opaque pixels.
RgbaImage Shrunk(const RgbaImage& sprite, int size, int side) {
  RgbaImage icon = TransparentSquare(size);
  const int left = (side - sprite.width) / 2;
  const int top = (side - sprite.height) / 2;
  for (int y = 0; y < size; ++y) {
    int firstRow = 0, lastRow = 0;
    Covered(y, size, side, firstRow, lastRow);
    for (int x = 0; x < size; ++x) {
      int firstColumn = 0, lastColumn = 0;
      Covered(x, size, side, firstColumn, lastColumn);
      unsigned red = 0, green = 0, blue = 0, opaque = 0, count = 0;
      for (int sy = firstRow; sy < lastRow; ++sy) {
        for (int sx = firstColumn; sx < lastColumn; ++sx, ++count) {
          // Square pixels outside the sprite are the centring margin: they raise count but not
          // opaque, so edge icon pixels come out partly transparent.
          const int spriteX = sx - left, spriteY = sy - top;
          if (spriteX < 0 || spriteY < 0 || spriteX >= sprite.width || spriteY >= sprite.height)
            continue;
          const Rgba pixel = PixelAt(sprite, spriteX, spriteY);
          if (pixel.a == 0) continue;
          red += pixel.r;
          green += pixel.g;
          blue += pixel.b;
          ++opaque;
        }
      }
      // With nothing opaque under it, the pixel keeps the zeroes from TransparentSquare.
      if (opaque == 0) continue;
      Put(icon, x, y,
          {static_cast<std::uint8_t>(red / opaque), static_cast<std::uint8_t>(green / opaque),
           static_cast<std::uint8_t>(blue / opaque),
           static_cast<std::uint8_t>(255 * opaque / count)});
    }
  }
  return icon;
}

// A blaster shot crossing a navy tile: the game in one picture, drawn for the icon alone.
constexpr std::array<std::string_view, 16> kPlainIconArt = {
    "................",  //
    ".nnnnnnnnnnnnnn.",  //
    ".nnnnnnnnnnnnnn.",  //
    ".nnnnnnnnnnmmnn.",  //
    ".nnnnnnnnnmmmmn.",  //
    ".nnnnnnnnnmmmmn.",  //
    ".nnnnnnnnnnmmnn.",  //
    ".nnnnnnnnnnnnnn.",  //
    ".nyyyyywwwnnnnn.",  //
    ".nnnnnnnnnnnnnn.",  //
    ".nnnnnnnnnnnnnn.",  //
    ".nnmmnnnnnnnnnn.",  //
    ".nmmmmnnnnnnnnn.",  //
    ".nnmmnnnnnnnnnn.",  //
    ".nnnnnnnnnnnnnn.",  //
    "................",  //
};

RgbaImage PlainIconArt() {
  RgbaImage art = TransparentSquare(static_cast<int>(kPlainIconArt.size()));
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      switch (kPlainIconArt[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        case 'n': Put(art, x, y, {0, 0, 128, 255}); break;
        case 'm': Put(art, x, y, {255, 0, 255, 255}); break;
        case 'y': Put(art, x, y, {255, 200, 0, 255}); break;
        case 'w': Put(art, x, y, {255, 255, 255, 255}); break;
        // Any other character, such as '.', leaves the pixel transparent.
        default: break;
      }
    }
  }
  return art;
}

}  // namespace

RgbaImage IconFromSprite(const RgbaImage& sprite, int size) {
  // Keeps side above zero, so the division below is defined.
  if (sprite.width <= 0 || sprite.height <= 0) return TransparentSquare(size);
  const int side = std::max(sprite.width, sprite.height);
  // Here side is at most size, so the factor is at least 1.
  if (side <= size) return GrownByWholePixels(sprite, size, size / side);
  return Shrunk(sprite, size, side);
}

RgbaImage PlainIcon(int size) { return IconFromSprite(PlainIconArt(), size); }
