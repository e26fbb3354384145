#pragma once
// Where the game's picture goes on a screen of another size, and how it gets there. It is
// scaled as far as the screen allows with its aspect kept, centred. By a whole factor, each game
// pixel becomes a square of screen pixels (nearest neighbour). By any other factor the picture
// is first enlarged by nearest neighbour to the next whole factor above, then smoothly reduced
// to its size on the screen ("sharp bilinear"): every game pixel covers the same area, pure at
// its middle, with at most one blended screen pixel at each edge, where nearest neighbour alone
// would make some pixels a screen pixel wider than others.
#include "platform/sprite_geometry.h"

namespace platform {

struct PictureFit {
  PixelRect onScreen;  // where the picture lands, in screen pixels
  int wholeFactor;     // the nearest-neighbour enlargement: the scale, or the next whole above
  bool smooth;         // reduced smoothly from that enlargement to `onScreen`
};

PictureFit FitPicture(int screenWidth, int screenHeight, int pictureWidth, int pictureHeight);

}  // namespace platform
