// Sprites. Each number holds the image as it was read, converted once to 32-bit RGB with no
// alpha of its own (only the transparent colour is ever left out) and that colour as SDL's
// colour key, and a texture made from it in which those pixels are fully transparent. The image
// is kept so that the texture can be made again after the renderer's device was lost. Drawing
// clips to the screen itself, so that any 32-bit position is safe, and copies only the visible
// part.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <string>

#include "platform/core/sprite_geometry.h"
#include "platform/core/system_files.h"
#include "platform/platform.h"
#include "platform/sdl/bmp_file.h"
#include "platform/sdl/display_internal.h"
#include "platform/sdl/port.h"

namespace platform {
namespace {

struct Sprite {
  SDL_Surface* image = nullptr;  // null: the number is empty
  SDL_Texture* texture = nullptr;
};

std::array<Sprite, 16> sprites;

Sprite* SpriteAt(int number) {
  if (number < 0 || number >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[number];
}

const Sprite* LoadedSprite(int number) {
  const Sprite* sprite = SpriteAt(number);
  return sprite && sprite->image ? sprite : nullptr;
}

void BuildTexture(Sprite& sprite) {
  SDL_DestroyTexture(sprite.texture);
  sprite.texture = nullptr;
  if (!sprite.image || !CurrentRenderer()) return;
  sprite.texture = SDL_CreateTextureFromSurface(CurrentRenderer(), sprite.image);
  SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
}

void SetColourKey(SDL_Surface* image, Colour colour) {
  const SDL_Color c = ToSdlColour(colour);
  SDL_SetColorKey(image, SDL_TRUE, SDL_MapRGB(image->format, c.r, c.g, c.b));
}

// The image as 32-bit RGB. A paletted one (SDL reads 1-, 4- and 8-bit files as 8-bit indices)
// has its colours looked up here, the same in every build: the browser's SDL is built without
// the blitters that would convert it.
SDL_Surface* AsRgb888(SDL_Surface* read) {
  const SDL_Palette* palette = read->format->palette;
  if (!palette || read->format->BitsPerPixel != 8)
    return SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGB888, 0);
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormat(0, read->w, read->h, 32, SDL_PIXELFORMAT_RGB888);
  if (!image) return nullptr;
  for (int y = 0; y < read->h; ++y) {
    const Uint8* from = static_cast<const Uint8*>(read->pixels) + std::ptrdiff_t{y} * read->pitch;
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) +
                                         std::ptrdiff_t{y} * image->pitch);
    for (int x = 0; x < read->w; ++x) {
      // SDL's reader refuses an index past the palette; black stands in all the same.
      const SDL_Color c = from[x] < palette->ncolors ? palette->colors[from[x]] : SDL_Color{};
      to[x] = SDL_MapRGB(image->format, c.r, c.g, c.b);
    }
  }
  return image;
}

}  // namespace

void LoadSprite(int number, const char* path) {
  Sprite* sprite = SpriteAt(number);
  if (!sprite) return;
  SDL_DestroyTexture(sprite->texture);
  SDL_FreeSurface(sprite->image);
  *sprite = Sprite{};
  SDL_Surface* read = ReadBmpFile(NativePath(path).c_str());
  if (!read) return;
  sprite->image = AsRgb888(read);
  SDL_FreeSurface(read);
  if (!sprite->image) return;
  SetColourKey(sprite->image, 0);  // black until told otherwise
  BuildTexture(*sprite);
}

void SetTransparentColour(int number, Colour colour) {
  Sprite* sprite = SpriteAt(number);
  if (!sprite || !sprite->image) return;
  SetColourKey(sprite->image, colour);
  BuildTexture(*sprite);
}

void DrawSprite(int number, std::int32_t x, std::int32_t y) {
  const Sprite* sprite = LoadedSprite(number);
  if (!sprite || !sprite->texture || !DisplayHasFocus()) return;  // see ClearBackBuffer
  const auto copy =
      ClipToScreen(x, y, sprite->image->w, sprite->image->h, ScreenWidth(), ScreenHeight());
  if (!copy) return;
  const SDL_Rect source = ToSdlRect(copy->source);
  const SDL_Rect destination = ToSdlRect(copy->destination);
  SDL_RenderCopy(CurrentRenderer(), sprite->texture, &source, &destination);
  port::Drew(destination);
}

bool SpritesOverlap(int a, std::int32_t xa, std::int32_t ya, int b, std::int32_t xb,
                    std::int32_t yb) {
  const Sprite* first = LoadedSprite(a);
  const Sprite* second = LoadedSprite(b);
  if (!first || !second) return false;
  return RectanglesOverlap(xa, ya, first->image->w, first->image->h, xb, yb, second->image->w,
                           second->image->h);
}

void BuildSpriteTextures() {
  for (Sprite& sprite : sprites) BuildTexture(sprite);
}

void ForgetSpriteTextures() {
  for (Sprite& sprite : sprites) sprite.texture = nullptr;
}

void FreeSprites() {
  for (Sprite& sprite : sprites) {
    SDL_DestroyTexture(sprite.texture);
    SDL_FreeSurface(sprite.image);
    sprite = Sprite{};
  }
}

}  // namespace platform
