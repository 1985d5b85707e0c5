/*
 * Copies changed parts of a surface to an X window, and composes a strip of captions off the
 * screen before showing it. The constructor checks the pixel layout once, which lets surface
 * pixels go out later without conversion. It also picks the font, and without one the strip is
 * shown with its background alone. Both ways of drawing share the screen's default graphics
 * context, so code that fills or draws points sets the foreground first.
 */
#include "backends/linux/x11_painter.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <string_view>

#include "toolkit/errors.h"
#include "toolkit/owned.h"

namespace backend {

using namespace toolkit;

namespace {

// Legible at 12 pixels, and narrow enough for a Chinese date and time to fit the clock.
constexpr const char* kReplacementFace = "WenQuanYi Micro Hei";

const FcChar8* Utf8(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

Visual* TrueColourVisual(::Display* x) {
  Visual* visual = DefaultVisual(x, DefaultScreen(x));
  Require(visual->c_class == TrueColor && visual->red_mask == 0xFF0000 &&
              visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF,
          "cannot draw on this display: it needs 24-bit true colour");
  return visual;
}

Owned<FcCharSet*, FcCharSetDestroy> CharactersOf(std::string_view text) {
  Owned<FcCharSet*, FcCharSetDestroy> characters(FcCharSetCreate());
  while (!text.empty()) {
    FcChar32 character = 0;
    // The result is the number of bytes read, such as 2 for "é", and is not positive for malformed
    // text. Checking it also ensures that the loop advances.
    const int length = FcUtf8ToUcs4(Utf8(text.data()), &character, static_cast<int>(text.size()));
    Require(length > 0, "a text is not UTF-8");
    FcCharSetAddChar(characters.get(), character);
    text.remove_prefix(length);
  }
  return characters;
}

XftFont* OpenFont(::Display* x, const FontStyle& style) {
  const Owned<FcPattern*, FcPatternDestroy> wanted(FcPatternCreate());
  // Fontconfig keeps families in the order they are added, so the replacement ranks after the
  // wanted face.
  FcPatternAddString(wanted.get(), FC_FAMILY, Utf8(style.face));
  FcPatternAddString(wanted.get(), FC_FAMILY, Utf8(kReplacementFace));
  FcPatternAddDouble(wanted.get(), FC_PIXEL_SIZE, style.pixel_size);
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddString(wanted.get(), FC_LANG, Utf8(style.language));
  // Fontconfig ranks this above the name, so a face that lacks the glyphs never beats one with
  // them.
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, CharactersOf(style.sample).get());

  FcResult result{};
  FcPattern* match = XftFontMatch(x, DefaultScreen(x), wanted.get(), &result);
  if (match == nullptr) return nullptr;
  XftFont* font = XftFontOpenPattern(x, match);  // Takes the pattern over, unless it fails.
  if (font == nullptr) FcPatternDestroy(match);
  return font;
}

// A Colour has red in its lowest byte. Multiplying by 0x101 stretches 8 bits to the 16 that Xft
// wants: 0x80 becomes 0x8080, and 0xFF becomes 0xFFFF, full strength.
XftColor ToXft(Colour colour) {
  const auto channel = [colour](int shift) {
    return static_cast<unsigned short>((colour >> shift & 0xFF) * 0x101);
  };
  return {ToPixel(colour), {channel(0), channel(8), channel(16), 0xFFFF}};
}

}  // namespace

X11Painter::X11Painter(::Display* x, Window window, const FontStyle& font)
    : x_(x),
      window_(window),
      visual_(TrueColourVisual(x)),
      gc_(DefaultGC(x, DefaultScreen(x))),
      font_(OpenFont(x, font)) {
  // Otherwise each XCopyArea in ShowStrip would send back an event that nobody uses, and wake the
  // wait for events.
  XSetGraphicsExposures(x_, gc_, False);
}

// Only the font is released, as the visual and the graphics context belong to the display. The
// connection must still be open.
X11Painter::~X11Painter() {
  if (font_ != nullptr) XftFontClose(x_, font_);
}

void X11Painter::ShowPixels(const Bitmap& surface, const Changes& changes) {
  for (const Rect area : changes.Areas()) ShowArea(surface, area);
  ShowPoints(surface, changes.Points());
}

void X11Painter::ShowArea(const Bitmap& surface, Rect area) {
  // Describes the whole surface without copying it. XInitImage works out the bytes in a row from
  // the width, so rows must be packed: 100 pixels take 400 bytes.
  XImage image{};
  image.width = surface.Width();
  image.height = surface.Height();
  image.format = ZPixmap;
  // Xlib only reads it.
  image.data = reinterpret_cast<char*>(const_cast<Pixel*>(surface.Pixels().data()));
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
  // The depth must equal the window's, or the server refuses the image, even though each pixel
  // takes 32 bits in memory.
  image.depth = DefaultDepth(x_, DefaultScreen(x_));
  Require(XInitImage(&image) != 0, "cannot describe the surface to the display");
  XPutImage(x_, window_, gc_, &image, area.left, area.top, area.left, area.top, area.Width(),
            area.Height());
}

// One request for each colour, and a frame seldom has more than two.
void X11Painter::ShowPoints(const Bitmap& surface, std::span<const Point> points) {
  points_.clear();
  for (const Point point : points) {
    points_.push_back({static_cast<short>(point.x), static_cast<short>(point.y)});
  }
  const auto pixel_at = [&](XPoint point) { return surface[{point.x, point.y}]; };
  for (auto first = points_.begin(); first != points_.end();) {
    const Pixel pixel = pixel_at(*first);
    // Gathers the points that share the first one's colour, sends them, and goes on with the rest.
    // Colours A B A C B take three passes: two As, two Bs, one C. The first point matches itself,
    // so every pass makes progress.
    const auto others = std::partition(first, points_.end(),
                                       [&](XPoint point) { return pixel_at(point) == pixel; });
    XSetForeground(x_, gc_, pixel);
    XDrawPoints(x_, window_, gc_, &*first, static_cast<int>(others - first), CoordModeOrigin);
    first = others;
  }
}

void X11Painter::ShowStrip(Rect bounds, Colour background, std::span<const Caption> captions) {
  const int screen = DefaultScreen(x_);
  const auto [width, height] = bounds.Extent();
  // Drawing on a pixmap keeps the window from showing the background before its texts. The draft
  // starts at 0, 0, so captions are placed relative to the strip's corner.
  const Pixmap draft = XCreatePixmap(x_, window_, width, height, DefaultDepth(x_, screen));
  XSetForeground(x_, gc_, ToPixel(background));
  XFillRectangle(x_, draft, gc_, 0, 0, width, height);
  if (font_ != nullptr) {
    // The canvas ends with this block, before the pixmap that it draws on is freed.
    const Owned<XftDraw*, XftDrawDestroy> canvas(
        XftDrawCreate(x_, draft, visual_, DefaultColormap(x_, screen)));
    for (const Caption& caption : captions) DrawCaption(canvas.get(), caption);
  }
  XCopyArea(x_, draft, window_, gc_, 0, 0, width, height, bounds.left, bounds.top);
  XFreePixmap(x_, draft);
}

void X11Painter::DrawCaption(XftDraw* canvas, const Caption& caption) {
  const Rect bounds = caption.bounds;
  const XRectangle clip{0, 0, static_cast<unsigned short>(bounds.Width()),
                        static_cast<unsigned short>(bounds.Height())};
  // Replaces the previous caption's clip, so a long text is cut at its own bounds.
  XftDrawSetClipRectangles(canvas, bounds.left, bounds.top, &clip, 1);

  const FcChar8* text = Utf8(caption.text.c_str());
  const int length = static_cast<int>(caption.text.size());
  XGlyphInfo extent{};
  XftTextExtentsUtf8(x_, font_, text, length, &extent);
  const XftColor colour = ToXft(caption.colour);
  // Xft places text by its baseline, so the ascent is added to the top: a top of 2 and an ascent
  // of 11 give 13. The horizontal place follows from the text's advance, xOff, not from its inked
  // width.
  XftDrawStringUtf8(canvas, &colour, font_, caption.TextLeft(extent.xOff),
                    bounds.top + font_->ascent, text, length);
}

}  // namespace backend
