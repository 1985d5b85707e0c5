// The display on X11: the life of the window, and its events.

#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <optional>

#include "backends/linux/close_signals.h"
#include "backends/linux/connection.h"
#include "backends/linux/x11_painter.h"
#include "backends/linux/x11_window.h"
#include "toolkit/display.h"

namespace backend {

using namespace toolkit;

namespace {

// 0 for the wheel, which X11 reports as buttons 4 to 7, and for whatever else a mouse has.
int ButtonOf(unsigned number) {
  switch (number) {
    case Button1: return kLeftButton;
    case Button2: return kMiddleButton;
    case Button3: return kRightButton;
    default: return 0;
  }
}

// X reports in `state` the buttons as they were just before the event, so the button that changed
// is cleared from `down` for press and release alike. If left goes up while right is held, `state`
// has both, and `down` keeps only right.
MouseInput ToMouseInput(MouseInput::Action action, const auto& event, int button = 0) {
  const auto code = [&](unsigned mask, int bit) { return (event.state & mask) != 0 ? bit : 0; };
  const int down = code(Button1Mask, kLeftButton) | code(Button2Mask, kMiddleButton) |
                   code(Button3Mask, kRightButton);
  const int shift =
      code(ShiftMask, kShiftKey) | code(ControlMask, kControlKey) | code(Mod1Mask, kAltKey);
  return {action, {event.x, event.y}, button, down & ~button, shift};
}

// Rounding down keeps the nanoseconds between 0 and 999999999, as ppoll demands: 1.25 seconds
// becomes 1 and 250000000.
timespec ToTimespec(Duration duration) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(duration);
  return {seconds.count(), std::chrono::nanoseconds(duration - seconds).count()};
}

// The connection is made with the object, so MonitorSize works at once. Drawing and SetPointer
// need Open first, which fills in the window, the painter and the cursors.
class X11Display final : public toolkit::Display {
 public:
  Size MonitorSize() override { return PrimaryMonitor(x_).Extent(); }
  bool SizeMayComeLate() override { return true; }

  void Open(const WindowStyle& style) override {
    window_ = CreateFullScreenWindow(x_, style);
    painter_.emplace(x_, window_, style.font);
    arrow_ = XCreateFontCursor(x_, XC_left_ptr);
    hand_ = CreatePointer(x_, style.hand);
    SetPointer(Pointer::kArrow);
    close_signals_ = CatchCloseSignals();

    // A press grabs the pointer by itself, so a drag is followed beyond the window.
    XSelectInput(x_, window_,
                 StructureNotifyMask | ExposureMask | ButtonPressMask | ButtonReleaseMask |
                     PointerMotionMask | EnterWindowMask);
    // The root window is reconfigured whenever the monitors change.
    XSelectInput(x_, DefaultRootWindow(x_), StructureNotifyMask);
    // Mapping comes after the events are selected, or the first MapNotify and Expose could be
    // missed.
    ShowAndActivate(x_, window_);
  }

  void Close() override {
    painter_.reset();
    XDestroyWindow(x_, window_);
    // The destroy request would otherwise sit in Xlib's buffer, and the window could stay visible.
    XFlush(x_);
  }

  WindowHandle Handle() override { return window_; }

  void ShowPixels(const Bitmap& surface, const Changes& changes) override {
    painter_->ShowPixels(surface, changes);
  }

  void ShowStrip(Rect bounds, Colour background, std::span<const Caption> captions) override {
    painter_->ShowStrip(bounds, background, captions);
  }

  void SetPointer(Pointer pointer) override {
    XDefineCursor(x_, window_, pointer == Pointer::kHand ? hand_ : arrow_);
  }

  std::vector<Event> WaitForEvents(Instant deadline) override {
    // Xlib may read events while it sends, and those will not wake the wait.
    XFlush(x_);
    const bool queued = XQLength(x_) > 0;
    // Events already in Xlib's queue do not make the socket readable, so with any queued the wait
    // is zero. A deadline in the past also gives zero, because ppoll refuses a negative time.
    const timespec patience = ToTimespec(queued ? Duration() : std::max(deadline - Now(), {}));
    std::array<pollfd, 2> sources{{{ConnectionNumber(x_), POLLIN, 0}, {close_signals_, POLLIN, 0}}};
    ppoll(sources.data(), sources.size(), &patience, nullptr);
    const auto& [server, signals] = sources;

    std::vector<Event> events;
    // The count is fixed beforehand, so XNextEvent never blocks here. Translate may itself talk to
    // the server and queue more events; those are left for the next call.
    for (int count = server.revents != 0 ? XPending(x_) : XQLength(x_); count > 0; --count) {
      XEvent native{};
      XNextEvent(x_, &native);
      if (const auto event = Translate(native)) events.push_back(*event);
    }
    // Taking the signal resets the counter, so several signals that came together make one request
    // to close.
    if (signals.revents != 0 && TakeCloseSignal()) {
      events.emplace_back(CloseRequested{CloseReason::kSystem});
    }
    return events;
  }

 private:
  std::optional<Event> Translate(const XEvent& event) {
    using enum MouseInput::Action;
    switch (event.type) {
      case MapNotify: return Shown{};
      case Expose: {
        const XExposeEvent& lost = event.xexpose;
        return Exposed{Rect::At({lost.x, lost.y}, {lost.width, lost.height})};
      }
      case ConfigureNotify:
        // Both our window and the root window report this event. Only ours gives a new size; a
        // change of the root moves our window instead, and the resulting size comes back in an
        // event of our own.
        if (event.xconfigure.window == window_) {
          return Resized{{event.xconfigure.width, event.xconfigure.height}};
        }
        FollowMonitor();
        break;
      case ClientMessage:
        // WM_PROTOCOLS covers several messages, and the first data item says which one this is.
        if (event.xclient.message_type == AtomNamed(x_, "WM_PROTOCOLS") &&
            static_cast<Atom>(event.xclient.data.l[0]) == AtomNamed(x_, "WM_DELETE_WINDOW")) {
          return CloseRequested{CloseReason::kUser};
        }
        break;
      case ButtonPress:
      case ButtonRelease:
        if (const int button = ButtonOf(event.xbutton.button)) {
          return ToMouseInput(event.type == ButtonPress ? kPress : kRelease, event.xbutton, button);
        }
        break;
      case MotionNotify: return ToMouseInput(kMove, event.xmotion);
      // A pointer may enter without a motion event, so its position is taken from the crossing.
      case EnterNotify: return ToMouseInput(kMove, event.xcrossing);
      default: break;
    }
    return std::nullopt;
  }

  // A window manager does this by itself, but there may be none.
  void FollowMonitor() {
    const Rect monitor = PrimaryMonitor(x_);
    XMoveResizeWindow(x_, window_, monitor.left, monitor.top, monitor.Width(), monitor.Height());
  }

  // Declared first and so destroyed last: `x_` is taken from it, and the painter's destructor
  // still needs it to close the font.
  Connection connection_ = Connect();
  ::Display* x_ = connection_.get();
  Window window_ = None;
  std::optional<X11Painter> painter_;
  Cursor arrow_ = None;
  Cursor hand_ = None;
  int close_signals_ = -1;
};

}  // namespace
}  // namespace backend

std::unique_ptr<toolkit::Display> toolkit::MakeDisplay() {
  return std::make_unique<backend::X11Display>();
}
