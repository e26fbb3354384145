// Where the picture goes on screens of other sizes, and whether it needs the smooth reduction.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::FitPicture;
using platform::PictureFit;

struct Screen {
  int width, height;
  int left, top, pictureWidth, pictureHeight;  // expected
  int wholeFactor;
  bool smooth;
};

TEST(PictureFit, ScaledAsFarAsTheScreenAllowsCentredAndCrisp) {
  for (const Screen& s : {
           Screen{800, 600, 0, 0, 800, 600, 1, false},
           Screen{1600, 1200, 0, 0, 1600, 1200, 2, false},
           Screen{1920, 1200, 160, 0, 1600, 1200, 2, false},  // whole factor, bars beside
           Screen{1920, 1080, 240, 0, 1440, 1080, 2, true},   // 1.8
           Screen{1440, 1080, 0, 0, 1440, 1080, 2, true},
           Screen{2560, 1440, 320, 0, 1920, 1440, 3, true},  // 2.4
           Screen{1280, 720, 160, 0, 960, 720, 2, true},     // 1.2: ceil, not floor
           Screen{1280, 1024, 0, 32, 1280, 960, 2, true},    // bars above and below
           Screen{3840, 2160, 480, 0, 2880, 2160, 4, true},  // 3.6
           Screen{640, 480, 0, 0, 640, 480, 1, true},        // smaller: reduced from 1
       }) {
    const PictureFit fit = FitPicture(s.width, s.height, 800, 600);
    const auto screen = std::to_string(s.width) + "x" + std::to_string(s.height);
    EXPECT_EQ(fit.onScreen.x, s.left) << screen;
    EXPECT_EQ(fit.onScreen.y, s.top) << screen;
    EXPECT_EQ(fit.onScreen.w, s.pictureWidth) << screen;
    EXPECT_EQ(fit.onScreen.h, s.pictureHeight) << screen;
    EXPECT_EQ(fit.wholeFactor, s.wholeFactor) << screen;
    EXPECT_EQ(fit.smooth, s.smooth) << screen;
  }
}

}  // namespace
