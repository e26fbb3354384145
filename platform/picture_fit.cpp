#include "platform/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

PictureFit FitPicture(int screenWidth, int screenHeight, int pictureWidth, int pictureHeight) {
  const double scale = std::min(static_cast<double>(screenWidth) / pictureWidth,
                                static_cast<double>(screenHeight) / pictureHeight);
  const int width = static_cast<int>(std::lround(pictureWidth * scale));
  const int height = static_cast<int>(std::lround(pictureHeight * scale));
  const PixelRect onScreen{(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
  // Whole when the picture's size on the screen is a whole multiple of its own in both ways;
  // a screen smaller than the picture is reduced from the picture itself.
  const int wholeFactor = std::max(1, static_cast<int>(std::ceil(scale)));
  const bool whole = width == pictureWidth * wholeFactor && height == pictureHeight * wholeFactor;
  return {onScreen, wholeFactor, !whole};
}

}  // namespace platform
