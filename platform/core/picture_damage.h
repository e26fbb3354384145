#pragma once
// Where a picture kept in memory from one pass to the next can differ from its clear colour:
// what was drawn on it since its last clear. A clear then paints over only that, instead of
// every pixel, and the picture differs from the one shown before only where it was drawn or
// painted over, which is all a comparison with that picture needs to look at.
#include <cstdint>
#include <vector>

#include "platform/core/sprite_geometry.h"

namespace platform {

class PictureDamage {
 public:
  // What a clear to `colour` has to paint: the whole picture, or only the rectangles listed.
  struct Clear {
    bool whole = true;
    const std::vector<PixelRect>* rects = nullptr;  // where not whole
  };
  // Where the picture may differ from the one last shown: anywhere, or only in the rectangles.
  struct Changes {
    bool anywhere = true;
    const std::vector<PixelRect>* rects = nullptr;  // where not anywhere
  };

  // Before the picture is cleared to `colour` (0xAARRGGBB). The rectangles returned stay valid
  // until the next call.
  Clear ClearTo(std::uint32_t colour);

  // After something was drawn on `where`.
  void Drew(const PixelRect& where);

  // When the picture is shown: where it may have changed since it was last shown. The
  // rectangles stay valid until the next call.
  Changes TakeChanges();

  // Beyond this many rectangles drawn between two clears, or changed between two pictures, the
  // whole is cheaper to clear or to compare than the list is to keep.
  static constexpr std::size_t kMostRects = 256;

 private:
  std::uint32_t colour_ = 0;
  bool clean_ = false;              // the picture is `colour_` outside `drawn_`
  std::vector<PixelRect> drawn_;    // since the last clear
  std::vector<PixelRect> painted_;  // what the last clear painted over
  std::vector<PixelRect> changed_;  // since the picture was last shown
  std::vector<PixelRect> taken_;    // handed out by TakeChanges
  bool changedAnywhere_ = true;
};

}  // namespace platform
