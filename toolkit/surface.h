// The retained drawing surface of a form: what is drawn stays, and can be read back.
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/changes.h"
#include "toolkit/checked.h"
#include "toolkit/geometry.h"

namespace toolkit {

// Coordinates and sizes are in `SurfaceUnits`. Drawing beyond the edges is clipped.
class Surface {
 public:
  // What `ReadPoint` gives beyond the edges.
  static constexpr Colour kOutside = -1;

  explicit Surface(Size size) : bitmap_(size, ToPixel(background_)) {}

  Units SurfaceUnits = Units::kTwips;
  Colour PenColour = kBlack;
  Int16 PenWidth = 1;  // In pixels, whatever the units.

  float SurfaceWidth() const { return FromPixels(bitmap_.Width(), SurfaceUnits); }
  float SurfaceHeight() const { return FromPixels(bitmap_.Height(), SurfaceUnits); }

  Colour BackgroundColour() const { return background_; }
  // Also fills the surface with it.
  void SetBackgroundColour(Colour colour);
  void ClearSurface();

  void PlotPoint(float x, float y) { PlotPoint(x, y, PenColour); }
  void PlotPoint(float x, float y, Colour colour);
  Colour ReadPoint(float x, float y) const;
  // The ends are round, so the lines of a chain join without a gap.
  void DrawLine(float start_x, float start_y, float end_x, float end_y);
  // Takes the nearest pixel, so stretching makes no new colours.
  void DrawPicture(const Bitmap& picture, float left, float top, float width, float height);

 protected:
  const Bitmap& Contents() const { return bitmap_; }
  Changes& Unshown() { return changes_; }
  // Keeps the pixels that still fit.
  void ResizeSurface(Size size);

 private:
  Point ToPoint(float x, float y) const;
  void Set(Point point, Pixel pixel);

  Colour background_ = kWhite;
  Bitmap bitmap_;
  Changes changes_;
};

// Lends a surface another pen, and puts the old one back at the end of the scope.
class ScopedPen {
 public:
  ScopedPen(Surface& surface, Int16 width, Colour colour)
      : surface_(surface),
        width_(std::exchange(surface.PenWidth, width)),
        colour_(std::exchange(surface.PenColour, colour)) {}
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;
  ~ScopedPen() {
    surface_.PenWidth = width_;
    surface_.PenColour = colour_;
  }

 private:
  Surface& surface_;
  Int16 width_;
  Colour colour_;
};

}  // namespace toolkit
