#include "backends/linux/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "backends/linux/connection.h"

namespace backend {

using namespace toolkit;

namespace {

// Xlib wants each 32-bit item of a property in a long.
void SetProperty(::Display* x, Window window, const char* name, Atom type,
                 const std::vector<unsigned long>& items) {
  XChangeProperty(x, window, AtomNamed(x, name), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(items.data()),
                  static_cast<int>(items.size()));
}

void SetNameAndIcon(::Display* x, Window window, const WindowStyle& style) {
  std::string name = style.caption;
  XClassHint application{name.data(), name.data()};
  XSetClassHint(x, window, &application);
  XStoreName(x, window, name.c_str());

  const Bitmap& icon = style.icon.image;
  std::vector<unsigned long> items(icon.Pixels().begin(), icon.Pixels().end());
  items.insert(items.begin(), {static_cast<unsigned long>(icon.Width()),
                               static_cast<unsigned long>(icon.Height())});
  SetProperty(x, window, "_NET_WM_ICON", XA_CARDINAL, items);
}

void AskForFullScreen(::Display* x, Window window) {
  // A window goes full-screen on the monitor where it is placed, so the place must be kept.
  XSizeHints placement{};
  placement.flags = USPosition | USSize;
  XSetWMNormalHints(x, window, &placement);

  SetProperty(
      x, window, "_NET_WM_STATE", XA_ATOM,
      {AtomNamed(x, "_NET_WM_STATE_FULLSCREEN"), AtomNamed(x, "_NET_WM_STATE_SKIP_TASKBAR")});

  // No decorations, for the window managers that do not know the full-screen state.
  constexpr unsigned long kDecorationsGiven = 2;
  SetProperty(x, window, "_MOTIF_WM_HINTS", AtomNamed(x, "_MOTIF_WM_HINTS"),
              {kDecorationsGiven, 0, 0, 0, 0});
}

// One bit for each pixel of `image`, set where the pixel has any of `bits`.
Pixmap CreatePlane(::Display* x, const Bitmap& image, Pixel bits) {
  const int stride = (image.Width() + 7) / 8;
  std::vector<unsigned char> plane(static_cast<std::size_t>(stride) * image.Height());
  ForEachPoint(image.Bounds(), [&](Point point) {
    const auto bit = static_cast<unsigned char>(1 << point.x % 8);
    if ((image[point] & bits) != 0) plane[point.y * stride + point.x / 8] |= bit;
  });
  return XCreateBitmapFromData(x, DefaultRootWindow(x), reinterpret_cast<char*>(plane.data()),
                               image.Width(), image.Height());
}

bool KnowsMonitors(::Display* x) {
  int major = 0;
  int minor = 0;
  return XRRQueryExtension(x, &major, &minor) != 0 && XRRQueryVersion(x, &major, &minor) != 0 &&
         std::pair(major, minor) >= std::pair(1, 5);
}

}  // namespace

Rect PrimaryMonitor(::Display* x) {
  int count = 0;
  const Owned<XRRMonitorInfo*, XRRFreeMonitors> list(
      KnowsMonitors(x) ? XRRGetMonitors(x, DefaultRootWindow(x), True, &count) : nullptr);
  if (!list || count <= 0) {
    XWindowAttributes screen{};
    XGetWindowAttributes(x, DefaultRootWindow(x), &screen);
    return Rect::At({}, {screen.width, screen.height});
  }
  // The first one serves where none is marked.
  const std::span monitors(list.get(), count);
  const XRRMonitorInfo& primary = *std::ranges::max_element(monitors, {}, &XRRMonitorInfo::primary);
  return Rect::At({primary.x, primary.y}, {primary.width, primary.height});
}

Window CreateFullScreenWindow(::Display* x, const WindowStyle& style) {
  const Rect monitor = PrimaryMonitor(x);
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), monitor.left, monitor.top,
                                            monitor.Width(), monitor.Height(), 0, 0, 0);
  SetNameAndIcon(x, window, style);
  AskForFullScreen(x, window);

  // Alt+F4 reaches only a window that takes the keyboard, and asks only one that offers this.
  XWMHints keyboard{};
  keyboard.flags = InputHint;
  keyboard.input = True;
  XSetWMHints(x, window, &keyboard);
  SetProperty(x, window, "WM_PROTOCOLS", XA_ATOM, {AtomNamed(x, "WM_DELETE_WINDOW")});
  return window;
}

void ShowAndActivate(::Display* x, Window window) {
  XMapWindow(x, window);

  // Openbox gives the keyboard to a window that is off the taskbar only if it asks, and without
  // the keyboard Alt+F4 would close some other window.
  constexpr long kFromApplication = 1;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = AtomNamed(x, "_NET_ACTIVE_WINDOW");
  request.xclient.format = 32;
  request.xclient.data.l[0] = kFromApplication;
  XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &request);
}

Cursor CreatePointer(::Display* x, const Icon& icon) {
  const Pixmap white = CreatePlane(x, icon.image, ToPixel(kWhite));
  const Pixmap opaque = CreatePlane(x, icon.image, Icon::kOpaque);
  XColor background{};
  XColor foreground{};
  foreground.red = foreground.green = foreground.blue = 0xFFFF;
  const Cursor cursor = XCreatePixmapCursor(x, white, opaque, &foreground, &background,
                                            icon.hot_spot.x, icon.hot_spot.y);
  XFreePixmap(x, white);
  XFreePixmap(x, opaque);
  return cursor;
}

}  // namespace backend
