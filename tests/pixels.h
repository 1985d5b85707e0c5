// What the tests know of the screen: its colours, its places, and how to count them.
#pragma once

#include <ostream>

#include "toolkit/bitmap.h"

namespace toolkit {

// GoogleTest finds this by the namespace of its argument, so it has to stay in toolkit beside
// Rect.
inline void PrintTo(Rect rect, std::ostream* out) {
  *out << rect.left << "," << rect.top << " to " << rect.right << "," << rect.bottom;
}

}  // namespace toolkit

namespace tests {

using namespace toolkit;

inline constexpr Pixel kEmpty = 0x000000;
inline constexpr Pixel kSnow = 0xFFFFFF;
inline constexpr Pixel kStroke = 0x00FF00;
inline constexpr Pixel kFloorLine = 0x050505;

inline constexpr int kFlakes = 401;
inline constexpr int kStripHeight = 27;

// The second pair is a size and not a corner: kChangeLabel begins at column 138 and is 67 wide.
inline constexpr Rect kExitLabel = Rect::At({4, 6}, {53, 19});
inline constexpr Rect kClearLabel = Rect::At({56, 6}, {67, 19});
inline constexpr Rect kChangeLabel = Rect::At({138, 6}, {67, 19});
inline constexpr Rect kTimeLabel = Rect::At({240, 6}, {215, 19});
inline constexpr Rect kInfoLabel = Rect::At({542, 6}, {673, 19});

constexpr Point Middle(Rect rect) {
  // The division drops halves: kClearLabel spans 56 to 123 and 6 to 25, which gives (89, 15).
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The area is clipped to the bitmap first, so the test may index the bitmap at each point it is
// given.
int CountIf(const Bitmap& bitmap, Rect area, auto test) {
  int count = 0;
  ForEachPoint(Overlap(area, bitmap.Bounds()), [&](Point point) { count += test(point) ? 1 : 0; });
  return count;
}

inline int Count(const Bitmap& bitmap, Pixel pixel, Rect area) {
  return CountIf(bitmap, area, [&](Point point) { return bitmap[point] == pixel; });
}

inline int Count(const Bitmap& bitmap, Pixel pixel) {
  return Count(bitmap, pixel, bitmap.Bounds());
}

inline int Differences(const Bitmap& a, const Bitmap& b, Rect area) {
  // Clipping to b here and to a in CountIf leaves the points both have, so a mere difference in
  // size counts as nothing.
  return CountIf(a, Overlap(area, b.Bounds()), [&](Point point) { return a[point] != b[point]; });
}

inline Rect BelowStrip(const Bitmap& screen) {
  return {0, kStripHeight, screen.Width(), screen.Height()};
}

// A black screen with nothing but a scenery picture, stretched by 4 pixels each way.
inline Bitmap WithScenery(Size size, const Bitmap& picture) {
  const Rect place{0, size.height - picture.Height() - 4, picture.Width() + 4, size.height};
  const auto source = [](int index, int from) {
    // Takes the source pixel beneath the middle of the target pixel. With 4 pixels stretched to 8,
    // index 1 gives 0.75 and so 0, and index 7 gives 3.75 and so 3, the last one.
    return static_cast<int>((index + 0.5) * from / (from + 4));
  };
  Bitmap screen(size);
  ForEachPoint(Overlap(place, screen.Bounds()), [&](Point point) {
    screen[point] =
        picture[{source(point.x, picture.Width()), source(point.y - place.top, picture.Height())}];
  });
  return screen;
}

}  // namespace tests
