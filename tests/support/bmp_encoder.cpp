/*
 * Encodes a TestImage as a complete BMP of a chosen kind. EncodeBmp builds the palette first, for
 * depths of 8 bits or less, in order of first appearance. It then writes the info header, any
 * masks and the colour table, encodes the pixel rows through Pixels, and puts the 14-byte file
 * header in front. Pixels chooses between RLE runs, packed palette indices, and direct 16, 24 or
 * 32-bit values, always in the row order RowOrder gives. EveryBmpKind, ExactColours and PatternFor
 * supply the kinds and images the tests loop over.
 */
#include "tests/support/bmp_encoder.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "game/types.h"

namespace {

using platform::Colour;

// Little-endian: lowest byte first, and bits above the requested width are dropped.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Colour keeps red in its lowest byte and blue in its third, the reverse of a BMP's blue-first
// byte order.
int Red(Colour c) { return c & 0xFF; }
int Green(Colour c) { return (c >> 8) & 0xFF; }
int Blue(Colour c) { return (c >> 16) & 0xFF; }

// Distinct colours in order of first appearance, so the colour at (0, 0) always gets index 0. More
// than 2^bitsPerPixel distinct colours throws.
std::vector<Colour> PaletteOf(const TestImage& image, int bitsPerPixel) {
  std::vector<Colour> palette;
  for (Colour c : image.pixels)
    if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
  if (palette.size() > (1u << bitsPerPixel)) throw std::invalid_argument("too many colours");
  return palette;
}

// Rows in file order: from the bottom unless stored top-down.
std::vector<int> RowOrder(const TestImage& image, bool topDown) {
  std::vector<int> rows;
  // Bottom-up for a height of 4 gives rows 3, 2, 1, 0.
  for (int i = 0; i < image.height; ++i) rows.push_back(topDown ? i : image.height - 1 - i);
  return rows;
}

std::vector<int> Indices(const TestImage& image, const std::vector<Colour>& palette, int y) {
  std::vector<int> row;
  for (int x = 0; x < image.width; ++x) {
    const Colour c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
    // The index is the colour's position in the palette; PaletteOf holds every colour of the
    // image, so each colour is found.
    row.push_back(static_cast<int>(std::find(palette.begin(), palette.end(), c) - palette.begin()));
  }
  return row;
}

// One row of palette indices, packed and padded to whole 32-bit words.
void PutPackedRow(std::string& out, const std::vector<int>& row, int bitsPerPixel) {
  const std::size_t start = out.size();
  int byte = 0, used = 0;
  for (int index : row) {
    // Indices fill each byte from its high bits, so this works only for depths that divide 8. At 1
    // bit, eight indices make one byte; at 4 bits, five indices make two full bytes and a
    // half-filled third.
    byte = (byte << bitsPerPixel) | index;
    used += bitsPerPixel;
    if (used == 8) {
      out.push_back(static_cast<char>(byte));
      byte = used = 0;
    }
  }
  // A partial byte is shifted to the top, then the row is zero-padded to a multiple of 4 bytes; 5
  // indices at 4 bits give 3 bytes plus 1 of padding.
  if (used) out.push_back(static_cast<char>(byte << (8 - used)));
  while ((out.size() - start) % 4) out.push_back('\0');
}

// Nibbles or bytes as RLE4 and RLE8 store them: pairs packed high nibble first.
void PutIndices(std::string& out, const int* indices, int count, int bitsPerPixel) {
  for (int i = 0; i < count; i += (bitsPerPixel == 4 ? 2 : 1)) {
    if (bitsPerPixel == 8) {
      out.push_back(static_cast<char>(indices[i]));
    } else {
      // With an odd count the last byte's low nibble is 0.
      const int low = i + 1 < count ? indices[i + 1] : 0;
      out.push_back(static_cast<char>(indices[i] << 4 | low));
    }
  }
}

// A row as runs of one index, and stretches of three or more differing pixels in absolute
// mode, each padded to an even number of bytes.
void PutRleRow(std::string& out, const std::vector<int>& row, int bitsPerPixel) {
  const int width = static_cast<int>(row.size());
  auto runAt = [&](int x) {
    int n = 1;
    while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
    return n;
  };
  for (int x = 0; x < width;) {
    int literal = 0;
    while (x + literal < width && literal < 255 && runAt(x + literal) == 1) ++literal;
    if (literal >= 3) {
      const std::size_t start = out.size();
      out.push_back('\0');
      out.push_back(static_cast<char>(literal));
      PutIndices(out, &row[x], literal, bitsPerPixel);
      // Absolute data is padded to an even length. In a PatternFor row at RLE8, the 5 differing
      // pixels give 2 + 5 = 7 bytes plus 1; at RLE4, 2 + 3 = 5 bytes plus 1.
      if ((out.size() - start) % 2) out.push_back('\0');
      x += literal;
      continue;
    }
    const int run = runAt(x);
    out.push_back(static_cast<char>(run));
    // An RLE4 run alternates its two nibbles, so repeating the index in both makes every pixel of
    // the run that index.
    out.push_back(static_cast<char>(bitsPerPixel == 4 ? row[x] << 4 | row[x] : row[x]));
    x += run;
  }
}

std::string Pixels(const TestImage& image, const BmpKind& kind,
                   const std::vector<Colour>& palette) {
  std::string out;
  const std::vector<int> rows = RowOrder(image, kind.topDown);
  if (kind.compression == BmpKind::Rle8 || kind.compression == BmpKind::Rle4) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      PutRleRow(out, Indices(image, palette, rows[i]), kind.bitsPerPixel);
      // Each row ends with the end-of-line escape 0,0, and the last row with the end-of-bitmap
      // escape 0,1 instead.
      out += i + 1 < rows.size() ? std::string("\0\0", 2) : std::string("\0\1", 2);
    }
    return out;
  }
  for (int y : rows) {
    if (kind.bitsPerPixel <= 8) {
      PutPackedRow(out, Indices(image, palette, y), kind.bitsPerPixel);
      continue;
    }
    const std::size_t start = out.size();
    for (int x = 0; x < image.width; ++x) {
      const Colour c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      switch (kind.bitsPerPixel) {
        case 16:
          // Keeps the top 5, 6 and 5 bits. Channels of 0 or 255 survive exactly, since 255 >> 3 is
          // 31 and 255 >> 2 is 63.
          if (kind.compression == BmpKind::Bitfields)  // 5-6-5
            Put(out, (Red(c) >> 3) << 11 | (Green(c) >> 2) << 5 | Blue(c) >> 3, 2);
          else  // 5-5-5
            Put(out, (Red(c) >> 3) << 10 | (Green(c) >> 3) << 5 | Blue(c) >> 3, 2);
          break;
        // Blue, green, red in file order. A width of 5 gives 15 bytes per row, padded to 16 below.
        case 24: Put(out, Blue(c) | Green(c) << 8 | Red(c) << 16, 3); break;
        default:  // 32: the masks below put red lowest; without them blue is lowest
          // Colour is written as it stands, which matches masks with red at 0x000000FF.
          if (kind.compression == BmpKind::Bitfields)
            Put(out, static_cast<std::uint32_t>(c), 4);
          else
            Put(out, Blue(c) | Green(c) << 8 | Red(c) << 16, 4);
      }
    }
    while ((out.size() - start) % 4) out.push_back('\0');
  }
  return out;
}

void PutMasks(std::string& out, int bitsPerPixel) {
  // 16 bits get 5-6-5 masks with red in the top bits; 32 bits get masks with red lowest, matching
  // Colour's layout.
  if (bitsPerPixel == 16) {
    Put(out, 0xF800, 4);
    Put(out, 0x07E0, 4);
    Put(out, 0x001F, 4);
  } else {
    Put(out, 0x000000FF, 4);
    Put(out, 0x0000FF00, 4);
    Put(out, 0x00FF0000, 4);
  }
}

}  // namespace

const std::vector<BmpKind>& EveryBmpKind() {
  // Built once on first call; each entry names its kind for SCOPED_TRACE.
  static const std::vector<BmpKind> kinds = {
      {"1 bit", 1},
      {"1 bit, top-down", 1, BmpKind::Rgb, true},
      {"4 bits", 4},
      {"4 bits, RLE4", 4, BmpKind::Rle4},
      {"8 bits", 8},
      {"8 bits, top-down", 8, BmpKind::Rgb, true},
      {"8 bits, RLE8", 8, BmpKind::Rle8},
      {"8 bits, core header", 8, BmpKind::Rgb, false, 12},
      {"16 bits, 5-5-5", 16},
      {"16 bits, 5-6-5 masks", 16, BmpKind::Bitfields},
      {"24 bits", 24},
      {"24 bits, top-down", 24, BmpKind::Rgb, true},
      {"24 bits, core header", 24, BmpKind::Rgb, false, 12},
      {"32 bits", 32},
      {"32 bits, top-down", 32, BmpKind::Rgb, true},
      {"32 bits, masks in a V4 header", 32, BmpKind::Bitfields, false, 108},
      {"32 bits, masks in a V5 header, top-down", 32, BmpKind::Bitfields, true, 124},
  };
  return kinds;
}

const std::vector<Colour>& ExactColours() {
  // Every channel is 0 or 255. The 1-bit kinds use only the first two, white and black.
  static const std::vector<Colour> colours = {
      MakeColour(255, 255, 255), MakeColour(0, 0, 0),   MakeColour(255, 0, 0),
      MakeColour(0, 255, 0),     MakeColour(0, 0, 255), MakeColour(255, 255, 0),
      MakeColour(0, 255, 255),
  };
  return colours;
}

TestImage PatternFor(const BmpKind& kind) {
  const auto& colours = ExactColours();
  // Two colours for 1 bit and seven for every other kind, which fits 4 and 8-bit palettes.
  const int n = kind.bitsPerPixel == 1 ? 2 : static_cast<int>(colours.size());
  TestImage image(8, 4, colours[0]);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.Set(x, y, colours[x < 3 ? y % n : (3 * x + y) % n]);
  return image;
}

std::string EncodeBmp(const TestImage& image, const BmpKind& kind) {
  // The 12-byte core header stores width and height in 16 bits each and has no compression or
  // colour-count fields.
  const bool core = kind.headerBytes == 12;
  std::vector<Colour> palette;
  if (kind.bitsPerPixel <= 8) palette = PaletteOf(image, kind.bitsPerPixel);
  // The core header has no count of colours: its table is always full.
  const std::size_t entries = core ? std::size_t{1} << kind.bitsPerPixel : palette.size();
  // Only a 40-byte header needs the masks placed after it; V4 and V5 headers carry them inside.
  const bool masksAfterHeader = kind.compression == BmpKind::Bitfields && kind.headerBytes == 40;

  std::string info;
  Put(info, kind.headerBytes, 4);
  // A negative height marks rows stored from the top; it is written as two's complement below.
  const int height = kind.topDown ? -image.height : image.height;
  if (core) {
    Put(info, image.width, 2);
    Put(info, image.height, 2);
    Put(info, 1, 2);
    Put(info, kind.bitsPerPixel, 2);
  } else {
    Put(info, image.width, 4);
    Put(info, static_cast<std::uint32_t>(height), 4);
    Put(info, 1, 2);
    Put(info, kind.bitsPerPixel, 2);
    Put(info, kind.compression, 4);
    Put(info, 0, 4);  // image size: may be left 0 for uncompressed images
    Put(info, 2835, 4);
    Put(info, 2835, 4);
    Put(info, static_cast<std::uint32_t>(entries), 4);
    Put(info, 0, 4);
    // V4 and V5 headers continue with the three colour masks, or zeros without Bitfields, then the
    // alpha mask and colour space. The resize zero-fills the remainder to 108 or 124 bytes.
    if (kind.headerBytes >= 52) {
      if (kind.compression == BmpKind::Bitfields)
        PutMasks(info, kind.bitsPerPixel);
      else
        info.append(12, '\0');
      Put(info, 0, 4);           // alpha mask
      Put(info, 0x73524742, 4);  // colour space "sRGB"
    }
    info.resize(kind.headerBytes, '\0');
  }
  if (masksAfterHeader) PutMasks(info, kind.bitsPerPixel);
  for (std::size_t i = 0; i < entries; ++i) {
    const Colour c = i < palette.size() ? palette[i] : 0;
    // Table entries are blue, green, red, plus a zero byte except in the core header's 3-byte
    // entries.
    Put(info, Blue(c) | Green(c) << 8 | Red(c) << 16, core ? 3 : 4);
  }

  const std::string pixels = Pixels(image, kind, palette);
  std::string out = "BM";
  // The file size counts the file header, info header, masks, table and pixels. For Good24 this is
  // 14 + 40 + 48 = 102, with the pixel offset 54 from the line below.
  Put(out, static_cast<std::uint32_t>(14 + info.size() + pixels.size()), 4);
  Put(out, 0, 4);
  Put(out, static_cast<std::uint32_t>(14 + info.size()), 4);
  return out + info + pixels;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream truncates or creates the file, and it is closed at the end of this
  // statement.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
