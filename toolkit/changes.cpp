/*
 * Gathers what has to be shown again, as points and as areas. Adding merges an area into the last
 * one held, while excluding may split areas into several, so more than one can exist afterwards.
 */
#include "toolkit/changes.h"

#include <utility>

namespace toolkit {

void Changes::Add(Point point) {
  if (points_.size() < kMostPoints) {
    points_.push_back(point);
  } else {
    Add(Rect::At(point, {1, 1}));
  }
}

void Changes::Add(Rect area) {
  if (area.Empty()) return;
  if (areas_.empty()) {
    areas_.push_back(area);
  } else {
    areas_.back() = Around(areas_.back(), area);
  }
}

void Changes::Exclude(Rect cover) {
  std::erase_if(points_, [cover](Point point) { return cover.Contains(point); });
  for (const Rect area : std::exchange(areas_, {})) {
    const Rect hole = Overlap(area, cover);
    if (hole.Empty()) {
      areas_.push_back(area);
    } else {
      // The strips above and below take the full width, those beside the hole only its height, so
      // none overlap. {0, 0, 9, 9} without {2, 2, 4, 4} leaves {0, 0, 9, 2}, {0, 2, 2, 4}, {4, 2,
      // 9, 4} and {0, 4, 9, 9}.
      areas_.insert(areas_.end(), {{area.left, area.top, area.right, hole.top},
                                   {area.left, hole.top, hole.left, hole.bottom},
                                   {hole.right, hole.top, area.right, hole.bottom},
                                   {area.left, hole.bottom, area.right, area.bottom}});
    }
  }
  std::erase_if(areas_, [](Rect area) { return area.Empty(); });
}

void Changes::Clear() {
  points_.clear();
  areas_.clear();
}

}  // namespace toolkit
