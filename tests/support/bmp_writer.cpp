/*
 * Builds images stored row by row from the top, and writes them as uncompressed 24-bit bottom-up
 * BMPs through the encoder.
 */
#include "tests/support/bmp_writer.h"

#include "tests/support/bmp_encoder.h"

TestImage::TestImage(int w, int h, platform::Colour fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

void TestImage::Set(int x, int y, platform::Colour colour) {
  pixels[static_cast<std::size_t>(y) * width + x] = colour;
}

void WriteBmp(const std::string& path, const TestImage& image) {
  WriteBytes(path, EncodeBmp(image, {"24 bits", 24}));
}
