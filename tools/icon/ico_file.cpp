#include "tools/icon/ico_file.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kPngFromSize = 256;

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A BITMAPINFOHEADER and its pixels, bottom row first: the colour in blue, green, red, alpha
// order, then the 1-bit AND mask (set where the picture is fully transparent) that Windows
// uses where it draws without alpha. The header's height counts both, so it is doubled.
std::string IconBitmap(const RgbaImage& image) {
  std::string out;
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(image.width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(image.height * 2), 4);
  PutLittleEndian(out, 1, 2);   // planes
  PutLittleEndian(out, 32, 2);  // bits per pixel
  out.append(24, '\0');         // no compression, and sizes and colours left to the reader
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint8_t* rgba = &image.pixels[static_cast<std::size_t>(y) * image.width * 4];
    for (int x = 0; x < image.width; ++x, rgba += 4) {
      out.push_back(static_cast<char>(rgba[2]));
      out.push_back(static_cast<char>(rgba[1]));
      out.push_back(static_cast<char>(rgba[0]));
      out.push_back(static_cast<char>(rgba[3]));
    }
  }
  const int maskRowBytes = (image.width + 31) / 32 * 4;
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row(maskRowBytes, '\0');
    for (int x = 0; x < image.width; ++x) {
      const std::size_t alpha = (static_cast<std::size_t>(y) * image.width + x) * 4 + 3;
      if (image.pixels[alpha] == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out += row;
  }
  return out;
}

}  // namespace

std::string EncodeIco(const std::vector<RgbaImage>& images) {
  std::vector<std::string> entries;
  for (const RgbaImage& image : images)
    entries.push_back(image.width >= kPngFromSize ? EncodePng(image) : IconBitmap(image));

  // ICONDIR, then one ICONDIRENTRY per picture, then the pictures themselves.
  std::string out;
  PutLittleEndian(out, 0, 2);
  PutLittleEndian(out, 1, 2);  // an icon, not a cursor
  PutLittleEndian(out, static_cast<std::uint32_t>(images.size()), 2);
  std::size_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A width or height of 256 is written as 0: the field has one byte.
    out.push_back(static_cast<char>(images[i].width & 0xFF));
    out.push_back(static_cast<char>(images[i].height & 0xFF));
    out.push_back('\0');         // no palette
    out.push_back('\0');         // reserved
    PutLittleEndian(out, 1, 2);  // planes
    PutLittleEndian(out, 32, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(entries[i].size()), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(offset), 4);
    offset += entries[i].size();
  }
  for (const std::string& entry : entries) out += entry;
  return out;
}
