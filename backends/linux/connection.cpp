#include "backends/linux/connection.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <string>

#include "toolkit/errors.h"
#include "toolkit/system.h"

namespace backend {
namespace {

// An exception must not cross Xlib, and Xlib cannot go on after these, so they end here.
[[noreturn]] void Fail(const std::string& message) {
  toolkit::MakeSystem()->ReportError(message);
  std::_Exit(EXIT_FAILURE);
}

int OnConnectionLost(::Display* /*x*/) { Fail("the connection to the display was lost"); }

int OnRequestRefused(::Display* x, XErrorEvent* error) {
  std::array<char, 128> reason{};
  XGetErrorText(x, error->error_code, reason.data(), reason.size());
  Fail(std::string("the display refused a request: ") + reason.data());
}

}  // namespace

Connection Connect() {
  // Otherwise a write to a server that has just gone would kill us without a word.
  std::signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(OnConnectionLost);
  XSetErrorHandler(OnRequestRefused);

  Connection connection(XOpenDisplay(nullptr));
  if (connection) return connection;
  const std::string name = XDisplayName(nullptr);
  throw toolkit::FailedOperation(name.empty() ? "cannot open a display: DISPLAY is not set"
                                              : "cannot open the display " + name);
}

Atom AtomNamed(::Display* x, const char* name) { return XInternAtom(x, name, False); }

}  // namespace backend
