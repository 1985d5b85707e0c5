// The least that snow on X11 can cost: 401 points erased and plotted 60 times a second.

#include <X11/Xlib.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

int main() {
  Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return EXIT_FAILURE;
  const int width = DisplayWidth(x, 0);
  const int height = DisplayHeight(x, 0);
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, width, height, 0, 0, 0);
  XMapWindow(x, window);

  std::array<XPoint, 401> points{};
  for (XPoint& point : points) {
    point = {static_cast<short>(std::rand() % width), static_cast<short>(std::rand() % height)};
  }
  const auto plot = [&](unsigned long pixel) {
    XSetForeground(x, DefaultGC(x, 0), pixel);
    XDrawPoints(x, window, DefaultGC(x, 0), points.data(), points.size(), CoordModeOrigin);
  };

  for (auto due = std::chrono::steady_clock::now();; std::this_thread::sleep_until(due)) {
    plot(BlackPixel(x, 0));
    for (XPoint& point : points) point.y = static_cast<short>((point.y + 1) % height);
    plot(WhitePixel(x, 0));
    XFlush(x);
    due += std::chrono::nanoseconds(1'000'000'000 / 60);
  }
}
