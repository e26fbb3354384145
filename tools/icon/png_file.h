#pragma once
// Writes straight RGBA pictures as PNG files, with libpng.
#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // r, g, b, a per pixel, row by row from the top
};

// The PNG file's bytes for the image; throws std::runtime_error with libpng's message if it
// cannot be encoded.
std::string EncodePng(const RgbaImage& image);
