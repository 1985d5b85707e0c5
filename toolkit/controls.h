// The controls of a form: a strip with labels on it, hidden picture holders and timers.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "toolkit/beat.h"
#include "toolkit/display.h"
#include "toolkit/surface.h"

namespace toolkit {

using Handler = std::function<void()>;

struct LabelLayout {
  const char* text;
  Colour colour;
  Twips place;
  Alignment alignment;
  Pointer pointer;
};

class Label {
 public:
  Label(const LabelLayout& layout, Handler on_click);

  void SetText(std::string text);

  Pointer MousePointer() const { return pointer_; }
  void Click() const;

 private:
  friend class Strip;

  Caption caption_;
  Pointer pointer_;
  Handler on_click_;
  bool changed_ = true;
};

struct StripLayout {
  Twips place;
  Colour background;
};

// Lies over a surface without being part of it, and is moved and sized in that surface's units.
class Strip {
 public:
  Strip(const Surface& surface, const StripLayout& layout);

  // Where labels overlap, the later one takes the mouse.
  Label& AddLabel(const LabelLayout& layout, Handler on_click = {});
  void SetTop(float top);
  void SetWidth(float width);

  Rect Bounds() const { return bounds_; }
  // The label at a point of the window, or null.
  const Label* LabelAt(Point point) const;

  // A strip that spans its window goes on spanning it.
  void FollowWindow(int old_width, int new_width);
  void Expose(Rect area);
  // Shows the strip if it has changed, and gives the area that it left if it has moved.
  Rect Show(Display& display);

 private:
  const Surface& surface_;
  Rect bounds_;
  Colour background_;
  std::deque<Label> labels_;
  Rect shown_bounds_;
  bool exposed_ = false;
};

// Keeps a picture out of sight, and gives its outer size in a surface's units.
class PictureHolder {
 public:
  PictureHolder(const Surface& surface, Bytes bmp_file)
      : surface_(surface), picture_(DecodeBitmap(bmp_file)) {}

  const Bitmap& Picture() const { return picture_; }
  float OuterWidth() const { return WithBorder(picture_.Width()); }
  float OuterHeight() const { return WithBorder(picture_.Height()); }

 private:
  static constexpr int kBorder = 2;

  float WithBorder(int pixels) const {
    return FromPixels(pixels + 2 * kBorder, surface_.SurfaceUnits);
  }

  const Surface& surface_;
  Bitmap picture_;
};

struct TimerLayout {
  Duration interval;
  bool enabled;
};

class Timer {
 public:
  Timer(Display& clock, const TimerLayout& layout, Handler on_tick);

  void Enable() { beat_.Start(clock_.Now()); }
  void Disable() { beat_.Stop(); }

  Instant Due() const { return beat_.Due(); }
  // Ticks once, however many intervals have passed.
  void TickIfDue();

 private:
  Display& clock_;
  Beat beat_;
  Handler on_tick_;
};

}  // namespace toolkit
