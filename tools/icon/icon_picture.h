#pragma once
// The game's icon drawn from whatever player sprite stands in Data/, at any size an icon needs.
// The sprite is centred on a transparent square. Where it fits, it is grown by the largest whole
// factor that fits, nearest neighbour, so that it keeps its crisp pixel-art look; a sprite larger
// than the icon is shrunk smoothly, each icon pixel the average of the sprite pixels it covers.
// Without a sprite the icon is a plain one of our own.
#include "tools/icon/png_file.h"

// The sprite, whose transparent pixels have alpha 0, as a square icon of `size` pixels.
RgbaImage IconFromSprite(const RgbaImage& sprite, int size);

// The icon the game gets when its player sprite is missing or cannot be read.
RgbaImage PlainIcon(int size);
