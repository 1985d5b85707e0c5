// A full-screen window with a surface and controls: its life, its events and its pace.
#pragma once

#include <deque>

#include "toolkit/beat.h"
#include "toolkit/controls.h"
#include "toolkit/display.h"
#include "toolkit/events.h"
#include "toolkit/mouse.h"
#include "toolkit/surface.h"

namespace toolkit {

inline constexpr Duration kFramePeriod = Duration(std::chrono::seconds(1)) / 60;

// The arguments of a mouse handler. The position is in `SurfaceUnits`.
struct MouseArguments {
  int button;  // The one pressed or released; for a move, all that are down.
  int shift;
  float x;
  float y;
};

class Form : public Surface {
 public:
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  // Loads and shows the window, and returns once it has closed and no handler runs.
  void Run();

 protected:
  Form(Display& display, WindowStyle style, const StripLayout& strip);

  // Once, before the window is shown.
  virtual void OnLoad() {}
  // Once, when the window is shown at its final size, and before any timer ticks.
  virtual void OnActivate() {}
  // The window closes unless `cancel` is set.
  virtual void OnQueryUnload(Boolean& /*cancel*/, CloseReason& /*reason*/) {}
  virtual void OnMouseDown(const MouseArguments& /*mouse*/) {}
  virtual void OnMouseMove(const MouseArguments& /*mouse*/) {}
  virtual void OnMouseUp(const MouseArguments& /*mouse*/) {}

  Strip& TopStrip() { return strip_; }
  Timer& AddTimer(const TimerLayout& layout, Handler on_tick);

  // Gives the window the size of its monitor, which it also has from the start.
  void Maximize();
  // The window has no border, so it is as wide as its surface.
  float WindowWidth() const { return SurfaceWidth(); }
  WindowHandle NativeHandle();

  // Shows what has changed, then runs handlers and sleeps until the next frame is due or the
  // window closes. A loop that calls it turns 60 times a second.
  void ProcessPendingEvents();

 private:
  enum class State { kLoading, kOpening, kShown, kActive, kClosed };

  void ShowChanges();
  // Waits once, until `deadline` at the latest, and runs the handlers of whatever has happened.
  void Serve(Instant deadline);
  void DispatchPending();
  Instant NextAppointment() const;
  void ActivateIfReady();

  void Handle(const Shown& event);
  void Handle(const Resized& event);
  void Handle(const Exposed& event);
  void Handle(const CloseRequested& event);
  void Handle(const MouseInput& event);

  Display& display_;
  WindowStyle style_;
  Strip strip_;
  Mouse mouse_{strip_};
  std::deque<Timer> timers_;

  State state_ = State::kLoading;
  Instant shown_at_;
  Instant activate_by_ = kNever;
  Beat frames_{kFramePeriod};
  Pointer pointer_ = Pointer::kArrow;
  // Shared by nested calls, so that events keep their order when a handler processes events.
  std::deque<Event> pending_;
};

}  // namespace toolkit
