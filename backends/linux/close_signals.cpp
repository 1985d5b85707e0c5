#include "backends/linux/close_signals.h"

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>

#include "toolkit/errors.h"

namespace backend {
namespace {

int Counter() {
  static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return descriptor;
}

// A handler works whichever thread takes the signal, and a component may have left one behind.
void OnSignal(int /*number*/) {
  const int saved = errno;
  eventfd_write(Counter(), 1);
  errno = saved;
}

}  // namespace

int CatchCloseSignals() {
  toolkit::Require(Counter() >= 0, "cannot listen for signals");
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, OnSignal);
  return Counter();
}

bool TakeCloseSignal() {
  eventfd_t count = 0;
  return eventfd_read(Counter(), &count) == 0;
}

}  // namespace backend
