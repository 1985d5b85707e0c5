// A steady series of deadlines on a monotonic clock: the time of a timer, the pace of the frames.
#pragma once

#include <chrono>

namespace toolkit {

using Duration = std::chrono::steady_clock::duration;
using Instant = std::chrono::steady_clock::time_point;

inline constexpr Instant kNever = Instant::max();

class Beat {
 public:
  explicit Beat(Duration period) : period_(period) {}

  // `kNever` while the beat is stopped.
  Instant Due() const { return due_; }

  // Leaves a beat alone that is already going.
  void Start(Instant now) {
    if (due_ == kNever) due_ = now + period_;
  }
  void Stop() { due_ = kNever; }

  // Counts from the deadline, so that being a little late adds no drift. Whole periods that were
  // missed are dropped, not caught up.
  void Advance(Instant now) {
    due_ += period_;
    if (due_ <= now) due_ = now + period_;
  }

 private:
  Duration period_;
  Instant due_ = kNever;
};

}  // namespace toolkit
