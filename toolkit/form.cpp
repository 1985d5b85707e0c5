/*
 * Takes a window through its life, from loading over opening, shown and active to closed, with the
 * current state deciding what may be drawn, dispatched or ticked. Each turn of a loop first sends
 * the changed pixels to the display, then waits for events, hands them to the matching handler and
 * lets due timers tick. Handlers may start a nested turn through ProcessPendingEvents, so queue
 * and state are members that all turns share and look at again after each handler.
 */
#include "toolkit/form.h"

#include <algorithm>
#include <utility>

#include "toolkit/errors.h"

namespace toolkit {
namespace {

// Some window managers show a window first and make it full-screen afterwards; some never do.
constexpr Duration kTimeToReachFullSize = std::chrono::seconds(1);

// Even the full size may not last: a Wayland compositor shows a window as it was made, and some
// 50 ms later fits it to a monitor of its own choice.
constexpr Duration kTimeToTrustFullSize = std::chrono::milliseconds(200);

// After this long in one batch of events, only the last of each run of moves is handled. No hand
// gets there, but a flood of moves would hold up the frames and whatever waits behind it.
constexpr Duration kTimeForEveryMove = kFramePeriod / 4;

bool IsMove(const Event& event) {
  const auto* input = std::get_if<MouseInput>(&event);
  return input != nullptr && input->action == MouseInput::Action::kMove;
}

}  // namespace

Form::Form(Display& display, WindowStyle style, const StripLayout& strip)
    : Surface(display.MonitorSize()),
      display_(display),
      style_(std::move(style)),
      strip_(*this, strip) {}

void Form::Run() {
  OnLoad();
  display_.Open(style_);
  state_ = State::kOpening;
  while (state_ != State::kClosed) {
    ShowChanges();
    Serve(kNever);
  }
}

// The deque keeps the returned reference valid when more timers are added.
Timer& Form::AddTimer(const TimerLayout& layout, Handler on_tick) {
  return timers_.emplace_back(display_, layout, std::move(on_tick));
}

void Form::Maximize() { Handle(Resized{display_.MonitorSize()}); }

WindowHandle Form::NativeHandle() {
  Require(state_ != State::kLoading && state_ != State::kClosed, "the window is not open");
  return display_.Handle();
}

void Form::ProcessPendingEvents() {
  if (state_ == State::kLoading || state_ == State::kClosed) return;
  frames_.Start(display_.Now());
  ShowChanges();
  // Serves at least once, so events and timers get their turn even when the frame is already due.
  do {
    Serve(frames_.Due());
  } while (state_ != State::kClosed && display_.Now() < frames_.Due());
  frames_.Advance(display_.Now());
}

void Form::ShowChanges() {
  if (state_ == State::kOpening) return;
  // The strip paints its own area, so that is taken out of the surface's changes, while the area
  // it has just left is added to them.
  Changes& changes = Unshown();
  const Rect uncovered = strip_.Show(display_);
  changes.Add(Overlap(uncovered, Contents().Bounds()));
  changes.Exclude(strip_.Bounds());
  if (!changes.Empty()) display_.ShowPixels(Contents(), changes);
  changes.Clear();
}

void Form::Serve(Instant deadline) {
  // Events that an outer call has fetched but not yet handled go first; only an empty queue leads
  // to a wait.
  if (pending_.empty()) {
    const auto events = display_.WaitForEvents(std::min(deadline, NextAppointment()));
    pending_.assign(events.begin(), events.end());
  }
  DispatchPending();
  if (state_ == State::kShown) ActivateIfReady();
  for (Timer& timer : timers_) {
    // The state is tested for each timer because a tick can close the window through a nested
    // call.
    if (state_ == State::kActive) timer.TickIfDue();
  }
}

void Form::DispatchPending() {
  const Instant hurry_from = display_.Now() + kTimeForEveryMove;
  while (!pending_.empty() && state_ != State::kClosed) {
    // The event is copied and removed before its handler runs, so a nested call goes on with the
    // next one.
    const Event event = pending_.front();
    pending_.pop_front();
    const bool overtaken = IsMove(event) && !pending_.empty() && IsMove(pending_.front());
    if (overtaken && display_.Now() > hurry_from) continue;
    std::visit([this](const auto& what) { Handle(what); }, event);
  }
}

Instant Form::NextAppointment() const {
  if (state_ != State::kActive) return activate_by_;
  Instant next = kNever;
  for (const Timer& timer : timers_) next = std::min(next, timer.Due());
  return next;
}

// Recomputed on every turn. A window shown at 0 ms and still too small waits until 1000 ms; if it
// reaches full size at 300 ms, the limit drops to 200 ms at most and it activates at once.
void Form::ActivateIfReady() {
  const bool full_size = Contents().Bounds().Extent() == display_.MonitorSize();
  const Duration doubt = display_.SizeMayComeLate() ? kTimeToTrustFullSize : Duration();
  activate_by_ = shown_at_ + (full_size ? doubt : kTimeToReachFullSize);
  if (display_.Now() < activate_by_) return;
  // Set before the handler, so that a nested turn inside OnActivate ticks timers and does not
  // activate again.
  state_ = State::kActive;
  OnActivate();
}

void Form::Handle(const Shown& /*event*/) {
  if (state_ != State::kOpening) return;
  state_ = State::kShown;
  shown_at_ = display_.Now();
  Handle(Exposed{Contents().Bounds()});
}

void Form::Handle(const Resized& event) {
  // Must come before the resize, while the surface still has the old width.
  strip_.FollowWindow(Contents().Width(), event.size.width);
  ResizeSurface(event.size);
}

void Form::Handle(const Exposed& event) {
  strip_.Expose(event.area);
  Unshown().Add(Overlap(event.area, Contents().Bounds()));
}

void Form::Handle(const CloseRequested& event) {
  Boolean cancel = kFalse;
  CloseReason reason = event.reason;
  OnQueryUnload(cancel, reason);
  if (cancel != kFalse) return;
  state_ = State::kClosed;
  display_.Close();
}

void Form::Handle(const MouseInput& event) {
  const Mouse::Outcome outcome = mouse_.Route(event);
  const Pointer pointer = mouse_.CurrentPointer();
  if (std::exchange(pointer_, pointer) != pointer) display_.SetPointer(pointer);

  if (outcome.clicked != nullptr) outcome.clicked->Click();
  if (!outcome.for_window) return;

  // A move has no button of its own and reports those held: left and right together give 3.
  const MouseArguments arguments{event.button != 0 ? event.button : event.held, event.shift,
                                 FromPixels(event.position.x, SurfaceUnits),
                                 FromPixels(event.position.y, SurfaceUnits)};
  switch (event.action) {
    case MouseInput::Action::kPress: return OnMouseDown(arguments);
    case MouseInput::Action::kMove: return OnMouseMove(arguments);
    case MouseInput::Action::kRelease: return OnMouseUp(arguments);
  }
}

}  // namespace toolkit
