#include "toolkit/surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/errors.h"

namespace toolkit {
namespace {

// The pixels that a round pen touches on its way from one point to another.
class PenTrack {
 public:
  PenTrack(Point start, Point end, int width)
      // A pen of even width has no middle pixel: its centre runs between two.
      : x_(start.x + (width % 2 == 0 ? 0.5 : 0)),
        y_(start.y + (width % 2 == 0 ? 0.5 : 0)),
        run_(end.x - start.x),
        rise_(end.y - start.y),
        radius_(width / 2.0) {}

  // Looks only at pixels near the track and within `clip`, however far the track goes.
  void ForEachPointIn(Rect clip, auto visit) const {
    const auto [top, bottom] = Reach(y_, y_ + rise_);
    for (int y = std::max(top, clip.top); y < std::min(bottom, clip.bottom); ++y) {
      const auto [left, right] =
          rise_ == 0 ? Reach(x_, x_ + run_) : Reach(ColumnAt(y - radius_), ColumnAt(y + radius_));
      ForEachPoint(Overlap({left, y, right, y + 1}, clip), [&](Point point) {
        if (Touches(point)) visit(point);
      });
    }
  }

 private:
  // The first pixel, and the one beyond the last, that the pen reaches between two coordinates.
  std::pair<int, int> Reach(double a, double b) const {
    return {static_cast<int>(std::floor(std::min(a, b) - radius_)),
            static_cast<int>(std::floor(std::max(a, b) + radius_)) + 1};
  }

  double ColumnAt(double row) const { return x_ + run_ * std::clamp((row - y_) / rise_, 0.0, 1.0); }

  bool Touches(Point point) const {
    const double x = point.x - x_;
    const double y = point.y - y_;
    const double length_squared = std::max(run_ * run_ + rise_ * rise_, 1.0);
    const double along = std::clamp((x * run_ + y * rise_) / length_squared, 0.0, 1.0);
    const double off_x = x - along * run_;
    const double off_y = y - along * rise_;
    return off_x * off_x + off_y * off_y <= radius_ * radius_;
  }

  double x_;
  double y_;
  double run_;
  double rise_;
  double radius_;
};

// Which of `from` pixels lies under the middle of pixel `index`, once they are stretched to `to`.
int Nearest(int index, int from, int to) {
  return static_cast<int>((std::int64_t{2} * index + 1) * from / (std::int64_t{2} * to));
}

}  // namespace

void Surface::SetBackgroundColour(Colour colour) {
  background_ = colour;
  ClearSurface();
}

void Surface::ClearSurface() {
  bitmap_.Fill(ToPixel(BackgroundColour()));
  changes_.Clear();
  changes_.Add(bitmap_.Bounds());
}

void Surface::PlotPoint(float x, float y, Colour colour) {
  const Point point = ToPoint(x, y);
  if (!bitmap_.Bounds().Contains(point)) return;
  Set(point, ToPixel(colour));
  // Each row lies on another page of memory, and waiting for the next one to be read is the
  // largest cost of moving a point down the surface.
  if (point.y + 1 < bitmap_.Height()) __builtin_prefetch(&bitmap_[{point.x, point.y + 1}]);
}

Colour Surface::ReadPoint(float x, float y) const {
  const Point point = ToPoint(x, y);
  return bitmap_.Bounds().Contains(point) ? ToColour(bitmap_[point]) : kOutside;
}

void Surface::DrawLine(float start_x, float start_y, float end_x, float end_y) {
  Require(PenWidth > 0, "cannot draw with a pen that has no width");
  const PenTrack track(ToPoint(start_x, start_y), ToPoint(end_x, end_y), PenWidth);
  track.ForEachPointIn(bitmap_.Bounds(), [this](Point point) { Set(point, ToPixel(PenColour)); });
}

void Surface::DrawPicture(const Bitmap& picture, float left, float top, float width, float height) {
  Require(!picture.Bounds().Empty(), "cannot draw an empty picture");
  const Size size{ToPixels(width, SurfaceUnits), ToPixels(height, SurfaceUnits)};
  const Rect target = Rect::At(ToPoint(left, top), size);
  const Rect visible = Overlap(target, bitmap_.Bounds());
  ForEachPoint(visible, [&](Point point) {
    bitmap_[point] = picture[{Nearest(point.x - target.left, picture.Width(), size.width),
                              Nearest(point.y - target.top, picture.Height(), size.height)}];
  });
  changes_.Add(visible);
}

void Surface::ResizeSurface(Size size) {
  if (size == bitmap_.Bounds().Extent()) return;
  const Bitmap old = std::exchange(bitmap_, Bitmap(size));
  ClearSurface();
  ForEachPoint(Overlap(old.Bounds(), bitmap_.Bounds()),
               [&](Point point) { bitmap_[point] = old[point]; });
}

Point Surface::ToPoint(float x, float y) const {
  return {ToPixels(x, SurfaceUnits), ToPixels(y, SurfaceUnits)};
}

void Surface::Set(Point point, Pixel pixel) {
  bitmap_[point] = pixel;
  changes_.Add(point);
}

}  // namespace toolkit
