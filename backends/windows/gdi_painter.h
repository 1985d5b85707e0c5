// Sends a surface's changed pixels, and the strip with its texts, to a window through GDI.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "toolkit/display.h"
#include "toolkit/owned.h"

namespace backend {

template <typename Handle>
using GdiObject = toolkit::Owned<Handle, DeleteObject>;

class GdiPainter {
 public:
  // The window's class must give it a device context of its own.
  GdiPainter(HWND window, const toolkit::FontStyle& font);

  void ShowPixels(const toolkit::Bitmap& surface, const toolkit::Changes& changes);
  void ShowStrip(toolkit::Rect bounds, toolkit::Colour background,
                 std::span<const toolkit::Caption> captions);

 private:
  HDC screen_;
  GdiObject<HFONT> font_;
  std::vector<RECT> changed_;  // Kept, so that it is not allocated for each frame.
};

}  // namespace backend
