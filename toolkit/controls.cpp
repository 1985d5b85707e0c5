/*
 * Keeps strips of clickable labels, and timers that run on a display's clock. New text, a new
 * place or an exposure only leaves a mark on a strip; `Show` then paints it once for all of them
 * and clears the marks. Bounds are held in pixels, with the labels' own counted from the strip's
 * corner.
 */
#include "toolkit/controls.h"

#include <vector>

namespace toolkit {

Label::Label(const LabelLayout& layout, Handler on_click)
    : caption_{layout.text, layout.place.InPixels(), layout.colour, layout.alignment},
      pointer_(layout.pointer),
      on_click_(std::move(on_click)) {}

void Label::SetText(std::string text) {
  caption_.text = std::move(text);
  changed_ = true;
}

void Label::Click() const {
  if (on_click_) on_click_();
}

Strip::Strip(const Surface& surface, const StripLayout& layout)
    : surface_(surface), bounds_(layout.place.InPixels()), background_(layout.background) {}

Label& Strip::AddLabel(const LabelLayout& layout, Handler on_click) {
  return labels_.emplace_back(layout, std::move(on_click));
}

void Strip::SetTop(float top) {
  bounds_ = Rect::At({bounds_.left, ToPixels(top, surface_.SurfaceUnits)}, bounds_.Extent());
}

void Strip::SetWidth(float width) {
  bounds_.right = bounds_.left + ToPixels(width, surface_.SurfaceUnits);
}

const Label* Strip::LabelAt(Point point) const {
  if (!bounds_.Contains(point)) return nullptr;
  const Point inner{point.x - bounds_.left, point.y - bounds_.top};
  const Label* found = nullptr;
  for (const Label& label : labels_) {
    // The search goes on after a hit, so where labels overlap, the later one wins.
    if (label.caption_.bounds.Contains(inner)) found = &label;
  }
  return found;
}

void Strip::FollowWindow(int old_width, int new_width) {
  // Only a strip that spanned the whole old width is stretched.
  if (bounds_.left == 0 && bounds_.right == old_width) bounds_.right = new_width;
}

void Strip::Expose(Rect area) { exposed_ |= !Overlap(area, bounds_).Empty(); }

Rect Strip::Show(Display& display) {
  const Rect before = std::exchange(shown_bounds_, bounds_);
  const bool moved = before != bounds_;
  bool stale = std::exchange(exposed_, false) || moved;
  // `|=` evaluates its right side even when `stale` is already true, so no label's mark is left
  // for the next call.
  for (Label& label : labels_) stale |= std::exchange(label.changed_, false);

  if (stale && !bounds_.Empty()) {
    std::vector<Caption> captions;
    captions.reserve(labels_.size());
    for (const Label& label : labels_) captions.push_back(label.caption_);
    display.ShowStrip(bounds_, background_, captions);
  }
  // The place that the strip has left or outgrown, or an empty area if its bounds are the same.
  return moved ? before : Rect{};
}

Timer::Timer(Display& clock, const TimerLayout& layout, Handler on_tick)
    : clock_(clock), beat_(layout.interval), on_tick_(std::move(on_tick)) {
  if (layout.enabled) Enable();
}

void Timer::TickIfDue() {
  const Instant now = clock_.Now();
  // A stopped beat is due at `kNever`, so it ends here too.
  if (now < beat_.Due()) return;
  // Comes before the handler, so that a handler that stops the beat has the last word, and one
  // that leads back here does not tick twice.
  beat_.Advance(now);
  on_tick_();
}

}  // namespace toolkit
