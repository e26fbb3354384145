// Makes the game's icons from the player sprite, at build time, so that the icons can never
// fall out of step with the sprite:
//
//     make_icon Data/Dude.bmp 64 shooter.png          (a PNG: 1 to 512 pixels, as web pages want)
//     make_icon Data/Dude.bmp 16,32,48,256 shooter.ico  (an .ico: 1 to 256 pixels each)
//
// The sprite is read as the game reads it (the same checks on an untrusted file), magenta, the
// colour the game leaves out when it draws the player, becomes fully transparent, and
// icon_picture.cpp draws each size. Anyone may replace the sprite, so a sprite of any size
// makes an icon, and a missing or unreadable one makes the plain icon, said in one line: the
// build goes on either way.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdl/bmp_file.h"
#include "tools/icon/ico_file.h"
#include "tools/icon/icon_picture.h"
#include "tools/icon/png_file.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "make_icon: %s\n", message.c_str());
  return 1;
}

// The sprite as straight RGBA with magenta transparent, or nothing when it cannot be read.
std::optional<RgbaImage> ReadSprite(const char* path) {
  SDL_Surface* read = platform::ReadBmpFile(path);
  if (!read) return std::nullopt;
  // RGBA32 keeps the bytes in r, g, b, a order whatever the machine's byte order.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  if (!converted) return std::nullopt;
  RgbaImage sprite;
  sprite.width = converted->w;
  sprite.height = converted->h;
  sprite.pixels.reserve(static_cast<std::size_t>(sprite.width) * sprite.height * 4);
  for (int y = 0; y < sprite.height; ++y) {
    const auto* row = static_cast<const Uint8*>(converted->pixels) + y * converted->pitch;
    for (int x = 0; x < sprite.width; ++x) {
      const Uint8* rgba = row + x * 4;
      const bool magenta = rgba[0] == 255 && rgba[1] == 0 && rgba[2] == 255;
      sprite.pixels.insert(sprite.pixels.end(),
                           {rgba[0], rgba[1], rgba[2], Uint8(magenta ? 0 : 255)});
    }
  }
  SDL_FreeSurface(converted);
  return sprite;
}

// The sizes of "16,32,256", or an empty list when one is not a number from 1 to `largest`.
std::vector<int> IconSizes(const std::string& list, long largest) {
  std::vector<int> sizes;
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const long size = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || size < 1 || size > largest) return {};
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
  const std::vector<int> sizes = IconSizes(argv[2], windowsIcon ? 256 : 512);
  if (sizes.empty() || (!windowsIcon && sizes.size() != 1))
    return Fail(std::string("not an icon size") + (windowsIcon ? " list" : "") + ": " + argv[2]);

  const std::optional<RgbaImage> sprite = ReadSprite(argv[1]);
  if (!sprite) {
    std::error_code error;
    const bool present = std::filesystem::exists(argv[1], error);
    std::printf("make_icon: %s %s: the plain icon instead\n", argv[1],
                present ? "is not a sprite the game can read" : "is missing");
  }
  std::vector<RgbaImage> icons;
  for (int size : sizes) icons.push_back(sprite ? IconFromSprite(*sprite, size) : PlainIcon(size));
  std::string bytes;
  try {
    bytes = windowsIcon ? EncodeIco(icons) : EncodePng(icons[0]);
  } catch (const std::runtime_error& error) {
    return Fail(error.what());
  }

  std::ofstream out(output, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) return Fail("cannot write " + output);
  return 0;
}
