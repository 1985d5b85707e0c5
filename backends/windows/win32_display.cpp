// The display on Windows: the life of the window, and its messages.

#include <windows.h>
#include <windowsx.h>

#include <optional>
#include <ratio>
#include <utility>

#include "backends/windows/gdi_painter.h"
#include "backends/windows/text.h"
#include "toolkit/display.h"
#include "toolkit/errors.h"
#include "toolkit/owned.h"

namespace backend {

using namespace toolkit;

namespace {

using OwnedIcon = Owned<HICON, DestroyIcon>;
using OwnedWindow = Owned<HWND, DestroyWindow>;

enum class IconUse { kIcon, kPointer };

OwnedIcon CreateNativeIcon(const Icon& icon, IconUse use) {
  const auto [width, height] = icon.image.Bounds().Extent();
  const GdiObject<HBITMAP> colours(CreateBitmap(width, height, 1, 32, icon.image.Pixels().data()));
  // The colours carry their own transparency, but a mask must be there.
  const Bitmap blank({width, height});
  const GdiObject<HBITMAP> mask(CreateBitmap(width, height, 1, 1, blank.Pixels().data()));
  ICONINFO parts{use == IconUse::kIcon ? TRUE : FALSE, static_cast<DWORD>(icon.hot_spot.x),
                 static_cast<DWORD>(icon.hot_spot.y), mask.get(), colours.get()};
  OwnedIcon native(CreateIconIndirect(&parts));
  Require(native != nullptr, "cannot create an icon");
  return native;
}

Owned<HANDLE, CloseHandle> CreateAlarm() {
  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, which older headers lack and older Windows refuses.
  constexpr DWORD kHighResolution = 2;
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
  if (timer == nullptr) timer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  Require(timer != nullptr, "cannot create a timer");
  return Owned<HANDLE, CloseHandle>(timer);
}

MouseInput ToMouseInput(MouseInput::Action action, int button, WPARAM keys, LPARAM position) {
  const auto code = [keys](WPARAM mask, int bit) { return (keys & mask) != 0 ? bit : 0; };
  const int down = code(MK_LBUTTON, kLeftButton) | code(MK_MBUTTON, kMiddleButton) |
                   code(MK_RBUTTON, kRightButton);
  const int shift = code(MK_SHIFT, kShiftKey) | code(MK_CONTROL, kControlKey) |
                    (GetKeyState(VK_MENU) < 0 ? kAltKey : 0);
  return {action, {GET_X_LPARAM(position), GET_Y_LPARAM(position)}, button, down & ~button, shift};
}

class Win32Display final : public Display {
 public:
  // A window gets messages while it is destroyed, so it must go before the rest does.
  ~Win32Display() override { Win32Display::Close(); }

  Size MonitorSize() override {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  bool SizeMayComeLate() override { return false; }

  void Open(const WindowStyle& style) override {
    icon_ = CreateNativeIcon(style.icon, IconUse::kIcon);
    hand_ = CreateNativeIcon(style.hand, IconUse::kPointer);
    const std::wstring caption = Widen(style.caption);

    // Without CS_DBLCLKS, the second press of a double click is a press like any other.
    WNDCLASSW kind{};
    kind.style = CS_OWNDC;
    kind.lpfnWndProc = WindowProcedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hIcon = icon_.get();
    kind.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    kind.lpszClassName = caption.c_str();
    Require(RegisterClassW(&kind) != 0, "cannot register the window");

    const auto create = [&](Rect place, HWND owner) {
      // No WS_SYSMENU: a tap on Alt would open that menu, and the snow would stand still meanwhile.
      OwnedWindow window(CreateWindowExW(0, kind.lpszClassName, caption.c_str(), WS_POPUP,
                                         place.left, place.top, place.Width(), place.Height(),
                                         owner, nullptr, kind.hInstance, nullptr));
      Require(window != nullptr, "cannot create the window");
      SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      return window;
    };
    // A hidden owner keeps a window off the taskbar, and yet leaves it in the Alt+Tab list.
    owner_ = create({}, nullptr);
    window_ = create(Centred(style.restored_size, MonitorSize()), owner_.get());
    painter_.emplace(window_.get(), style.font);
    ShowWindow(window_.get(), SW_SHOWMAXIMIZED);
    events_.emplace_back(Shown{});
  }

  void Close() override {
    painter_.reset();
    window_.reset();
    owner_.reset();
  }

  WindowHandle Handle() override { return reinterpret_cast<WindowHandle>(window_.get()); }

  void ShowPixels(const Bitmap& surface, const Changes& changes) override {
    painter_->ShowPixels(surface, changes);
  }

  void ShowStrip(Rect bounds, Colour background, std::span<const Caption> captions) override {
    painter_->ShowStrip(bounds, background, captions);
  }

  void SetPointer(Pointer pointer) override {
    pointer_ = pointer;
    SetCursor(pointer == Pointer::kHand ? hand_.get() : LoadCursorW(nullptr, IDC_ARROW));
  }

  std::vector<Event> WaitForEvents(Instant deadline) override {
    GdiFlush();
    if (events_.empty()) AwaitMessage(deadline - Now());
    // A limit, or an endless stream of messages would hold the snow still.
    const Instant limit = Now() + std::chrono::milliseconds(2);
    for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE;) {
      DispatchMessageW(&message);
      if (Now() > limit) break;
    }
    return std::exchange(events_, {});
  }

 private:
  void AwaitMessage(Duration patience) {
    if (patience <= Duration()) return;
    using Ticks = std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>;
    LARGE_INTEGER due{};
    due.QuadPart = -std::chrono::ceil<Ticks>(patience).count();  // Negative: counted from now.
    HANDLE alarm = alarm_.get();
    Require(SetWaitableTimer(alarm, &due, 0, nullptr, nullptr, FALSE) != FALSE &&
                MsgWaitForMultipleObjectsEx(1, &alarm, INFINITE, QS_ALLINPUT,
                                            MWMO_INPUTAVAILABLE) != WAIT_FAILED,
            "cannot wait for events");
  }

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                          LPARAM lparam) noexcept {
    auto* self = reinterpret_cast<Win32Display*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && self->Receive(window, message, wparam, lparam)) {
      return message == WM_SETCURSOR ? TRUE : 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  // False for a message that is left to Windows.
  bool Receive(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Some tools ask the owner to close. Windows would destroy it, and our window along with it.
    if (window != window_.get() && message != WM_CLOSE) return false;

    using Action = MouseInput::Action;
    const auto mouse = [&](Action action, int button) {
      const MouseInput input = ToMouseInput(action, button, wparam, lparam);
      events_.emplace_back(input);
      if (action == Action::kPress) SetCapture(window);
      if (action == Action::kRelease && input.held == 0) ReleaseCapture();
    };

    switch (message) {
      case WM_MOUSEMOVE: mouse(Action::kMove, 0); break;
      case WM_LBUTTONDOWN: mouse(Action::kPress, kLeftButton); break;
      case WM_MBUTTONDOWN: mouse(Action::kPress, kMiddleButton); break;
      case WM_RBUTTONDOWN: mouse(Action::kPress, kRightButton); break;
      case WM_LBUTTONUP: mouse(Action::kRelease, kLeftButton); break;
      case WM_MBUTTONUP: mouse(Action::kRelease, kMiddleButton); break;
      case WM_RBUTTONUP: mouse(Action::kRelease, kRightButton); break;
      case WM_SETCURSOR: SetPointer(pointer_); break;
      case WM_PAINT: events_.emplace_back(Exposed{TakeLostArea(window)}); break;
      case WM_SIZE:
        if (wparam != SIZE_MINIMIZED)
          events_.emplace_back(Resized{{LOWORD(lparam), HIWORD(lparam)}});
        break;
      case WM_GETMINMAXINFO: CoverMonitor(*reinterpret_cast<MINMAXINFO*>(lparam)); break;
      case WM_DISPLAYCHANGE: FollowMonitor(window); break;
      case WM_CLOSE: events_.emplace_back(CloseRequested{CloseReason::kUser}); break;
      case WM_ENDSESSION:
        if (wparam != FALSE) events_.emplace_back(CloseRequested{CloseReason::kSystem});
        break;
      default: return false;
    }
    return true;
  }

  static Rect TakeLostArea(HWND window) {
    PAINTSTRUCT paint{};
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    const RECT& lost = paint.rcPaint;
    return {lost.left, lost.top, lost.right, lost.bottom};
  }

  // Maximized is to mean the whole monitor, with no room left for the taskbar.
  void CoverMonitor(MINMAXINFO& limits) {
    const Size monitor = MonitorSize();
    limits.ptMaxPosition = {0, 0};
    limits.ptMaxSize = {monitor.width, monitor.height};
  }

  void FollowMonitor(HWND window) {
    const Size monitor = MonitorSize();
    MoveWindow(window, 0, 0, monitor.width, monitor.height, TRUE);
  }

  Owned<HANDLE, CloseHandle> alarm_ = CreateAlarm();
  std::vector<Event> events_;
  OwnedIcon icon_;
  OwnedIcon hand_;
  Pointer pointer_ = Pointer::kArrow;
  OwnedWindow owner_;
  OwnedWindow window_;
  std::optional<GdiPainter> painter_;
};

}  // namespace
}  // namespace backend

std::unique_ptr<toolkit::Display> toolkit::MakeDisplay() {
  return std::make_unique<backend::Win32Display>();
}
