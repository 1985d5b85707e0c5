// The pixels of a surface that the screen does not show yet.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "toolkit/geometry.h"

namespace toolkit {

// Single pixels are listed one by one, so that showing them costs the same on any screen.
// Whatever is larger, or too much for the list, merges into one area.
class Changes {
 public:
  Changes() { points_.reserve(kMostPoints); }

  void Add(Point point);
  void Add(Rect area);
  // Drops what lies under `cover`, which may cut the area into as many as four.
  void Exclude(Rect cover);
  void Clear();

  bool Empty() const { return points_.empty() && areas_.empty(); }
  std::span<const Point> Points() const { return points_; }
  std::span<const Rect> Areas() const { return areas_; }

 private:
  static constexpr std::size_t kMostPoints = 4096;

  std::vector<Point> points_;
  std::vector<Rect> areas_;
};

}  // namespace toolkit
