// Colours, and a plain rectangle of pixels in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/geometry.h"

namespace toolkit {

// 0xBBGGRR: a colour as a form gives and reads it.
using Colour = std::int32_t;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;

// 0xRRGGBB: a colour as the displays take it, so that a bitmap is shown without conversion.
using Pixel = std::uint32_t;

constexpr std::uint32_t SwapRedAndBlue(std::uint32_t value) {
  return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}
constexpr Pixel ToPixel(Colour colour) { return SwapRedAndBlue(static_cast<Pixel>(colour)); }
constexpr Colour ToColour(Pixel pixel) { return static_cast<Colour>(SwapRedAndBlue(pixel)); }

// The rows run from top to bottom, with nothing between them.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Size size, Pixel fill = 0) : size_(size), pixels_(Index({0, Height()}), fill) {}

  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Rect Bounds() const { return Rect::At({}, size_); }
  const std::vector<Pixel>& Pixels() const { return pixels_; }

  // The point must lie within the bounds.
  Pixel& operator[](Point point) { return pixels_[Index(point)]; }
  Pixel operator[](Point point) const { return pixels_[Index(point)]; }

  void Fill(Pixel pixel) { std::ranges::fill(pixels_, pixel); }

 private:
  std::size_t Index(Point point) const {
    return static_cast<std::size_t>(std::int64_t{point.y} * size_.width + point.x);
  }

  Size size_;
  std::vector<Pixel> pixels_;
};

// Calls `visit` with every point of an area, row by row.
void ForEachPoint(Rect area, auto visit) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) visit(Point{x, y});
  }
}

}  // namespace toolkit
