// Sends a surface's changed pixels, and the strip with its texts, to an X window.
#pragma once

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <span>
#include <vector>

#include "toolkit/display.h"

namespace backend {

class X11Painter {
 public:
  // Raises an error if the screen's pixels are not laid out like ours.
  X11Painter(::Display* x, Window window, const toolkit::FontStyle& font);
  X11Painter(const X11Painter&) = delete;
  X11Painter& operator=(const X11Painter&) = delete;
  ~X11Painter();

  void ShowPixels(const toolkit::Bitmap& surface, const toolkit::Changes& changes);
  void ShowStrip(toolkit::Rect bounds, toolkit::Colour background,
                 std::span<const toolkit::Caption> captions);

 private:
  void ShowArea(const toolkit::Bitmap& surface, toolkit::Rect area);
  void ShowPoints(const toolkit::Bitmap& surface, std::span<const toolkit::Point> points);
  void DrawCaption(XftDraw* canvas, const toolkit::Caption& caption);

  ::Display* x_;
  Window window_;
  Visual* visual_;
  GC gc_;
  XftFont* font_;               // Null on a machine without fonts.
  std::vector<XPoint> points_;  // Kept, so that a frame allocates nothing.
};

}  // namespace backend
