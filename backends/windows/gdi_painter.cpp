#include "backends/windows/gdi_painter.h"

#include <algorithm>
#include <array>
#include <string>

#include "backends/windows/text.h"
#include "toolkit/errors.h"

namespace backend {

using namespace toolkit;

namespace {

RECT ToNative(Rect rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Where the face is missing, the font mapper takes another with the same character set.
GdiObject<HFONT> OpenFont(const FontStyle& style) {
  LOGFONTW font{};
  font.lfHeight = -style.pixel_size;
  font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = style.character_set;
  Widen(style.face).copy(font.lfFaceName, LF_FACESIZE - 1);
  return GdiObject<HFONT>(CreateFontIndirectW(&font));
}

// A region may be built by adding one rectangle after another, which takes quadratic time, so a
// long list is made in halves. Sorted from the top down, the halves join cheaply.
GdiObject<HRGN> RegionOf(std::span<const RECT> sorted) {
  constexpr std::size_t kBatch = 32;
  if (sorted.size() > kBatch) {
    GdiObject<HRGN> upper = RegionOf(sorted.first(sorted.size() / 2));
    const GdiObject<HRGN> lower = RegionOf(sorted.subspan(sorted.size() / 2));
    CombineRgn(upper.get(), upper.get(), lower.get(), RGN_OR);
    return upper;
  }

  struct {
    RGNDATAHEADER header;
    std::array<RECT, kBatch> rects;
  } data{};
  data.header = {sizeof data.header, RDH_RECTANGLES, static_cast<DWORD>(sorted.size()), 0, {}};
  std::ranges::copy(sorted, data.rects.begin());
  for (const RECT& rect : sorted) UnionRect(&data.header.rcBound, &data.header.rcBound, &rect);
  const auto size = static_cast<DWORD>(sizeof data.header + sorted.size_bytes());
  GdiObject<HRGN> region(ExtCreateRegion(nullptr, size, reinterpret_cast<RGNDATA*>(&data)));
  // The rectangles may overlap, and are not in order from left to right, so Windows may refuse
  // them. Their bounds then serve: unlike no clip at all, they still spare the strip along the top.
  if (!region) region.reset(CreateRectRgnIndirect(&data.header.rcBound));
  Require(region != nullptr, "cannot create a region");
  return region;
}

void DrawCaption(HDC canvas, const Caption& caption) {
  const std::wstring text = Widen(caption.text);
  const int length = static_cast<int>(text.size());
  SIZE extent{};
  GetTextExtentPoint32W(canvas, text.c_str(), length, &extent);
  const RECT clip = ToNative(caption.bounds);
  SetTextColor(canvas, caption.colour);
  ExtTextOutW(canvas, caption.TextLeft(extent.cx), clip.top, ETO_CLIPPED, &clip, text.c_str(),
              length, nullptr);
}

}  // namespace

GdiPainter::GdiPainter(HWND window, const FontStyle& font)
    : screen_(GetDC(window)), font_(OpenFont(font)) {
  Require(screen_ != nullptr && font_ != nullptr, "cannot draw on the window");
}

// One blit, straight from the surface, which the clipping limits to what has changed. It fails
// while the desktop is locked, and that is no error: the window is exposed again afterwards.
void GdiPainter::ShowPixels(const Bitmap& surface, const Changes& changes) {
  changed_.clear();
  for (const Rect area : changes.Areas()) changed_.push_back(ToNative(area));
  for (const Point point : changes.Points()) changed_.push_back(ToNative(Rect::At(point, {1, 1})));
  std::ranges::sort(changed_, {}, &RECT::top);

  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = surface.Width();
  format.bmiHeader.biHeight = -surface.Height();  // The top row comes first.
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;

  SelectClipRgn(screen_, RegionOf(changed_).get());
  SetDIBitsToDevice(screen_, 0, 0, surface.Width(), surface.Height(), 0, 0, 0, surface.Height(),
                    surface.Pixels().data(), &format, DIB_RGB_COLORS);
  SelectClipRgn(screen_, nullptr);
}

void GdiPainter::ShowStrip(Rect bounds, Colour background, std::span<const Caption> captions) {
  const auto [width, height] = bounds.Extent();
  // The bitmap comes first, so that it outlives the context that it is selected into.
  const GdiObject<HBITMAP> draft(CreateCompatibleBitmap(screen_, width, height));
  const Owned<HDC, DeleteDC> canvas(CreateCompatibleDC(screen_));
  const GdiObject<HBRUSH> brush(CreateSolidBrush(background));
  Require(draft && canvas && brush, "cannot draw the strip");

  SelectObject(canvas.get(), draft.get());
  SelectObject(canvas.get(), font_.get());
  SetBkMode(canvas.get(), TRANSPARENT);
  const RECT whole{0, 0, width, height};
  FillRect(canvas.get(), &whole, brush.get());
  for (const Caption& caption : captions) DrawCaption(canvas.get(), caption);
  BitBlt(screen_, bounds.left, bounds.top, width, height, canvas.get(), 0, 0, SRCCOPY);
}

}  // namespace backend
