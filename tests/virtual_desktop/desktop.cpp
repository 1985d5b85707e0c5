/*
 * Starts an Xvfb server, with Openbox on it if asked, and lets a test drive that screen and look
 * at it. Mouse input goes through `xdotool` processes, while pictures and window properties are
 * read over a single Xlib connection. That connection can only be opened once the server has told
 * its display number, which also goes to the started tools as `DISPLAY`. Members are destroyed in
 * reverse order, so the window manager ends first, then the connection closes, and the server goes
 * last.
 */
#include "tests/virtual_desktop/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <sstream>

#include "toolkit/errors.h"
#include "toolkit/owned.h"

namespace tests {

using namespace toolkit;
using std::to_string;

struct Desktop::Connection {
  explicit Connection(const std::string& name) : owner(XOpenDisplay(name.c_str())) {
    Require(x != nullptr, "cannot open the virtual display");
  }

  // Meant for properties of 32-bit items, which Xlib hands over as an array of `unsigned long`
  // even where that type has 64 bits. A property that the window does not have gives an empty
  // list.
  std::vector<unsigned long> Property(Window window, const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    // The limit counts units of 4 bytes, so as much as 4 MiB is fetched at once.
    XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1 << 20, False, AnyPropertyType,
                       &type, &format, &count, &rest, &data);
    const Owned<unsigned long*, XFree> items(reinterpret_cast<unsigned long*>(data));
    return {items.get(), items.get() + count};
  }

  Window Root() const { return DefaultRootWindow(x); }

  // Has to be declared before `x`, which is initialised from it.
  Owned<Display*, XCloseDisplay> owner;
  Display* x = owner.get();
};

// With `-displayfd 1` the server picks a free display number and writes it to its standard output,
// which `Process` collects. `-noreset` keeps it from starting afresh whenever its last client
// leaves.
Desktop::Desktop(const DesktopOptions& options)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               to_string(options.size.width) + "x" + to_string(options.size.height) + "x" +
                   to_string(options.depth)}) {
  // The server writes the number that it has picked, perhaps after some complaints.
  const auto read_number = [this] {
    std::istringstream lines(server_.Output());
    // A line still without its newline sets `eof` and waits for the next try. Otherwise the 1 of a
    // half-written 12 could pass for the number.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (line.find_first_not_of("0123456789") == std::string::npos) name_ = ":" + line;
    }
    // An empty line passes the test for digits too, but leaves only the colon.
    return name_.size() > 1;
  };
  Require(Eventually(read_number), "Xvfb did not start");
  connection_ = std::make_unique<Connection>(name_);
  // The first synthetic key changes the server's keyboard. Openbox then lets go of its shortcuts
  // for a moment, and may miss one. So that key comes before there is anyone to disturb.
  Run({"xdotool", "key", "shift"});
  if (!options.window_manager) return;

  // Openbox misses a window that comes while it is starting. It runs this command once it has.
  window_manager_.emplace(Words{"env", Setting(), "XDG_CONFIG_HOME=/nonexistent", "openbox",
                                "--sm-disable", "--startup", "echo managing"});
  Require(Eventually(
              [this] { return window_manager_->Output().find("managing\n") != std::string::npos; }),
          "Openbox did not start");
}

Desktop::~Desktop() = default;

void Desktop::Run(const Words& command) const {
  Process tool(Words{"env", Setting()} + command);
  // A tool that does not end in time has no status, and -1 makes that a failure as well.
  const int status = tool.Wait().value_or(-1);
  if (status == 0) return;
  throw FailedOperation(command.front() + " gave " + to_string(status) + ": " + tool.Output());
}

void Desktop::MoveMouse(Point point) const {
  Run({"xdotool", "mousemove", to_string(point.x), to_string(point.y)});
}

void Desktop::Click(Point point, int button) const {
  MoveMouse(point);
  Run({"xdotool", "click", to_string(button)});
}

void Desktop::CoverAndUncover(Rect area) const {
  Display* x = connection_->x;
  XSetWindowAttributes attributes{};
  attributes.background_pixel = 0x808080;
  // Window managers leave such a window alone, so it appears exactly where it is put, without a
  // frame.
  attributes.override_redirect = True;
  const Window cover = XCreateWindow(x, connection_->Root(), area.left, area.top, area.Width(),
                                     area.Height(), 0, CopyFromParent, InputOutput, nullptr,
                                     CWBackPixel | CWOverrideRedirect, &attributes);
  XMapRaised(x, cover);
  XDestroyWindow(x, cover);
  // Until this returns, the requests might still be waiting in Xlib's buffer.
  XSync(x, False);
}

Bitmap Desktop::Screenshot() const { return Screenshot(BoundsOf(connection_->Root())); }

Bitmap Desktop::Screenshot(Rect area) const {
  // The root window's image takes in the windows above it, but not the pointer. The area must lie
  // within the screen, or the server answers with an error.
  XImage* image = XGetImage(connection_->x, connection_->Root(), area.left, area.top, area.Width(),
                            area.Height(), AllPlanes, ZPixmap);
  Bitmap bitmap(area.Extent());
  ForEachPoint(bitmap.Bounds(), [&](Point point) {
    bitmap[point] = static_cast<Pixel>(XGetPixel(image, point.x, point.y));
  });
  XDestroyImage(image);
  return bitmap;
}

Icon Desktop::PointerImage() const {
  const Owned<XFixesCursorImage*, XFree> cursor(XFixesGetCursorImage(connection_->x));
  if (!cursor) return {};
  Icon icon{Bitmap({cursor->width, cursor->height}), {cursor->xhot, cursor->yhot}};
  // Each 32-bit pixel has an `unsigned long` to itself, so they are copied one by one, in row
  // order.
  const unsigned long* next = cursor->pixels;
  ForEachPoint(icon.image.Bounds(),
               [&](Point point) { icon.image[point] = static_cast<Pixel>(*next++); });
  return icon;
}

std::vector<Desktop::WindowId> Desktop::Windows() const {
  return connection_->Property(connection_->Root(), "_NET_CLIENT_LIST");
}

Rect Desktop::BoundsOf(WindowId window) const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(connection_->x, window, &attributes);
  Point corner;
  Window child = None;
  // The attributes give a position relative to the parent, which may be the window manager's
  // frame. This gives the corner on the screen.
  XTranslateCoordinates(connection_->x, window, attributes.root, 0, 0, &corner.x, &corner.y,
                        &child);
  return Rect::At(corner, {attributes.width, attributes.height});
}

Words Desktop::StatesOf(WindowId window) const {
  Words states;
  for (const Atom state : connection_->Property(window, "_NET_WM_STATE")) {
    // The temporary frees Xlib's string at the end of the statement, after the text has been
    // copied.
    states.emplace_back(Owned<char*, XFree>(XGetAtomName(connection_->x, state)).get());
  }
  return states;
}

std::vector<Pixel> Desktop::IconOf(WindowId window) const {
  const auto items = connection_->Property(window, "_NET_WM_ICON");
  return {items.begin(), items.end()};
}

}  // namespace tests
