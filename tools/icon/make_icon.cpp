// Makes the game's menu icon from the player sprite, at build time, so that the icon can never
// fall out of step with the sprite:
//
//     make_icon Data/Dude.bmp 64 shooter.png
//     make_icon Data/Dude.bmp 16,32,48,256 shooter.ico
//
// A PNG icon is the sprite scaled up by whole pixels (nearest neighbour, to keep its pixel-art
// look), so its size must be a whole multiple of the square sprite's size. Windows wants sizes
// that are not, in one .ico: there each icon pixel is the average of the sprite pixels it covers
// (one when growing, so growing stays nearest neighbour). Magenta, the colour the game leaves
// out when it draws the player, becomes fully transparent.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/icon/ico_file.h"
#include "tools/icon/png_file.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "make_icon: %s\n", message.c_str());
  return 1;
}

// The sprite pixels [first, last) that icon pixel `i` of `size` covers, along one axis.
void Covered(int i, int size, int spriteSize, int& first, int& last) {
  first = i * spriteSize / size;
  last = std::max(first + 1, (i + 1) * spriteSize / size);
}

RgbaImage ScaledIcon(const SDL_Surface* sprite, int size) {
  RgbaImage icon;
  icon.width = icon.height = size;
  icon.pixels.reserve(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    int top, bottom;
    Covered(y, size, sprite->h, top, bottom);
    for (int x = 0; x < size; ++x) {
      int left, right;
      Covered(x, size, sprite->w, left, right);
      // Colours are summed weighted by their opacity, so transparent magenta tints nothing.
      unsigned red = 0, green = 0, blue = 0, opaque = 0, count = 0;
      for (int sy = top; sy < bottom; ++sy) {
        const auto* row = static_cast<const Uint8*>(sprite->pixels) + sy * sprite->pitch;
        for (int sx = left; sx < right; ++sx, ++count) {
          const Uint8* rgba = row + sx * 4;
          if (rgba[0] == 255 && rgba[1] == 0 && rgba[2] == 255) continue;
          red += rgba[0];
          green += rgba[1];
          blue += rgba[2];
          ++opaque;
        }
      }
      if (opaque == 0) {
        icon.pixels.insert(icon.pixels.end(), {0, 0, 0, 0});
        continue;
      }
      icon.pixels.insert(
          icon.pixels.end(),
          {static_cast<Uint8>(red / opaque), static_cast<Uint8>(green / opaque),
           static_cast<Uint8>(blue / opaque), static_cast<Uint8>(255 * opaque / count)});
    }
  }
  return icon;
}

// The sizes of "16,32,256", or an empty list when one is not a number from 1 to 256.
std::vector<int> IconSizes(const std::string& list) {
  std::vector<int> sizes;
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const long size = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || size < 1 || size > 256) return {};
    sizes.push_back(static_cast<int>(size));
  }
  return sizes;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4)
    return Fail(
        "usage: make_icon <sprite.bmp> <icon size> <icon.png>\n"
        "       make_icon <sprite.bmp> <size>,<size>,... <icon.ico>");
  const std::string output = argv[3];
  const bool windowsIcon = EndsWith(output, ".ico");
  const std::vector<int> sizes = IconSizes(argv[2]);
  if (sizes.empty() || (!windowsIcon && sizes.size() != 1))
    return Fail(std::string("not an icon size") + (windowsIcon ? " list" : "") + ": " + argv[2]);

  SDL_Surface* read = SDL_LoadBMP(argv[1]);
  if (!read) return Fail(std::string(argv[1]) + ": " + SDL_GetError());
  // RGBA32 keeps the bytes in r, g, b, a order whatever the machine's byte order.
  SDL_Surface* sprite = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  if (!sprite) return Fail(std::string(argv[1]) + ": " + SDL_GetError());

  const bool fits = sprite->w == sprite->h && (windowsIcon || sizes[0] % sprite->w == 0);
  if (!fits) {
    const std::string message = std::string(argv[1]) + " is " + std::to_string(sprite->w) + "x" +
                                std::to_string(sprite->h) + ", which does not scale to a square " +
                                argv[2] + " icon by whole pixels";
    SDL_FreeSurface(sprite);
    return Fail(message);
  }
  std::vector<RgbaImage> icons;
  for (int size : sizes) icons.push_back(ScaledIcon(sprite, size));
  SDL_FreeSurface(sprite);
  const std::string bytes = windowsIcon ? EncodeIco(icons) : EncodePng(icons[0]);

  std::ofstream out(output, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) return Fail("cannot write " + output);
  return 0;
}
