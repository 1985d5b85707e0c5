// Points, sizes and rectangles in pixels, and the other units that a form can count in.
#pragma once

#include <algorithm>

#include "toolkit/checked.h"

namespace toolkit {

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// `right` and `bottom` are the first column and row beyond the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect At(Point corner, Size size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Size Extent() const { return {Width(), Height()}; }
  constexpr bool Empty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  bool operator==(const Rect&) const = default;
};

constexpr Rect Overlap(Rect a, Rect b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The smallest rectangle around two that are not empty.
constexpr Rect Around(Rect a, Rect b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

constexpr Rect Centred(Size size, Size within) {
  return Rect::At({(within.width - size.width) / 2, (within.height - size.height) / 2}, size);
}

enum class Units { kTwips, kPixels };

inline constexpr int kTwipsPerPixel = 15;

constexpr float FromPixels(int pixels, Units units) {
  return static_cast<float>(pixels) * (units == Units::kTwips ? kTwipsPerPixel : 1.0F);
}

// The pixel that holds a coordinate.
inline int ToPixels(float value, Units units) {
  return ClampedFloor(units == Units::kTwips ? value / kTwipsPerPixel : value);
}

// A place and an outer size as a layout gives them.
struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr Rect InPixels() const {
    return Rect::At({left / kTwipsPerPixel, top / kTwipsPerPixel},
                    {width / kTwipsPerPixel, height / kTwipsPerPixel});
  }
};

}  // namespace toolkit
