/*
 * Drew feeds two lists: `drawn_`, which the next ClearTo turns into what it paints over, and
 * `changed_`, which TakeChanges hands out; past kMostRects either list gives way to the whole
 * picture.
 */
#include "platform/core/picture_damage.h"

#include <utility>

namespace platform {
namespace {

void Append(std::vector<PixelRect>& to, const std::vector<PixelRect>& rects) {
  to.insert(to.end(), rects.begin(), rects.end());
}

}  // namespace

PictureDamage::Clear PictureDamage::ClearTo(std::uint32_t colour) {
  // A partial clear needs the picture to be known clean since a clear to this same colour;
  // otherwise everything is painted.
  const bool partly = clean_ && colour == colour_;
  std::swap(painted_, drawn_);
  drawn_.clear();
  clean_ = true;
  colour_ = colour;
  if (!partly) {
    changedAnywhere_ = true;
    changed_.clear();
    return {};
  }
  if (!changedAnywhere_) {
    // What the clear paints over is also a change since the picture was last shown.
    Append(changed_, painted_);
    if (changed_.size() > kMostRects) changedAnywhere_ = true;
  }
  return {.whole = false, .rects = &painted_};
}

void PictureDamage::Drew(const PixelRect& where) {
  if (where.w <= 0 || where.h <= 0) return;
  if (clean_) {
    drawn_.push_back(where);
    clean_ = drawn_.size() <= kMostRects;
  }
  if (!changedAnywhere_) {
    changed_.push_back(where);
    changedAnywhere_ = changed_.size() > kMostRects;
  }
}

PictureDamage::Changes PictureDamage::TakeChanges() {
  const bool anywhere = changedAnywhere_;
  std::swap(taken_, changed_);
  changed_.clear();
  changedAnywhere_ = false;
  if (anywhere) return {};
  return {.anywhere = false, .rects = &taken_};
}

}  // namespace platform
