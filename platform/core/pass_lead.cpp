#include "platform/core/pass_lead.h"

namespace platform {

void PassLead::Measured(Duration cost) {
  // A clock that jumped makes a cost that no pass took; a pass longer than two beats is
  // counted as two, which already leaves no wait at all.
  recent_[next_] = std::clamp(cost, Duration::zero(), 2 * kBeat);
  next_ = (next_ + 1) % kKept;
  count_ = std::min(count_ + 1, kKept);
}

void PassLead::Missed() {
  // At least twice the margin, and at least what the pass that missed would have needed, so
  // that the next one as long makes its refresh; never more than a beat.
  const Duration last = recent_[(next_ + kKept - 1) % kKept];
  const Duration needed = last + kFloorMargin - Percentile();
  margin_ = std::min(std::max(margin_ * 2, needed), kBeat);
}

void PassLead::Made() {
  // The part above the floor halves in about three seconds of pictures.
  margin_ -= (margin_ - kFloorMargin) / 256;
}

PassLead::Duration PassLead::Percentile() const {
  std::array<Duration, kKept> sorted = recent_;
  const auto known = sorted.begin() + static_cast<std::ptrdiff_t>(count_);
  const auto rank = sorted.begin() + static_cast<std::ptrdiff_t>(count_ * 95 / 100);
  std::nth_element(sorted.begin(), rank, known);
  return *rank;
}

PassLead::Duration PassLead::Lead() const { return count_ == 0 ? kBeat : Percentile() + margin_; }

}  // namespace platform
