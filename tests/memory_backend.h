// A backend with no display and no operating system, whose clock and dice are in a test's hands.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/display.h"
#include "toolkit/errors.h"
#include "toolkit/random.h"
#include "toolkit/system.h"

namespace tests {

using namespace toolkit;

// Time passes only in a wait, or when a test moves it. The script runs inside the waits, as the
// world outside would, and when it has run out the window is asked to close.
class MemoryDisplay : public Display {
 public:
  static constexpr WindowHandle kHandle = 0x5107;
  // What the screen holds where nothing has been shown.
  static constexpr Pixel kUnpainted = 0xABCDEF;

  explicit MemoryDisplay(Size size) : monitor(size), screen(size, kUnpainted) {}

  void At(Duration time, std::function<void()> action) { script_.emplace(time, std::move(action)); }
  void Post(const Event& event) { events_.push_back(event); }
  void PostAt(Duration time, const Event& event) {
    At(time, [this, event] { Post(event); });
  }

  // What a window system would do: the pixels are lost, and the window hears of it.
  void Cover(Rect area) {
    Paint(area, kUnpainted);
    Post(Exposed{area});
  }
  void Resize(Size size) {
    screen = Bitmap(size);
    Post(Resized{size});
    Cover(screen.Bounds());
  }

  Size MonitorSize() override { return monitor; }
  bool SizeMayComeLate() override { return size_may_come_late; }
  void Open(const WindowStyle& /*style*/) override {
    open = was_opened = true;
    if (shows_at_once) Post(Shown{});
  }
  void Close() override { open = false; }
  WindowHandle Handle() override { return kHandle; }

  void ShowPixels(const Bitmap& surface, const Changes& changes) override {
    Require(open, "drawing on a window that is not open");
    const auto show = [&](Point point) {
      Require(surface.Bounds().Contains(point), "a change lies outside the surface");
      if (screen.Bounds().Contains(point)) screen[point] = surface[point];
      ++pixels_shown;
    };
    std::ranges::for_each(changes.Points(), show);
    for (const Rect area : changes.Areas()) ForEachPoint(area, show);
  }

  void ShowStrip(Rect bounds, Colour background, std::span<const Caption> texts) override {
    Paint(bounds, ToPixel(background));
    strip = bounds;
    captions.assign(texts.begin(), texts.end());
  }

  void SetPointer(Pointer shape) override { pointer = shape; }

  std::vector<Event> WaitForEvents(Instant deadline) override {
    ++waits;
    if (!events_.empty()) return std::exchange(events_, {});
    if (script_.empty()) return {CloseRequested{CloseReason::kUser}};

    const Duration next = script_.begin()->first;
    const Duration limit = deadline.time_since_epoch();
    now = std::max(now, std::min(next, limit));
    if (next <= now) script_.extract(script_.begin()).mapped()();
    return std::exchange(events_, {});
  }

  Instant Now() override { return Instant(now); }

  Size monitor;
  bool size_may_come_late = false;
  bool shows_at_once = true;
  Duration now{};

  bool open = false;
  bool was_opened = false;
  Bitmap screen;
  Rect strip;
  std::vector<Caption> captions;
  Pointer pointer = Pointer::kArrow;
  int pixels_shown = 0;
  int waits = 0;

 private:
  void Paint(Rect area, Pixel pixel) {
    ForEachPoint(Overlap(area, screen.Bounds()), [&](Point point) { screen[point] = pixel; });
  }

  std::multimap<Duration, std::function<void()>> script_;
  std::vector<Event> events_;
};

class MemorySystem final : public System {
 public:
  Boolean AnotherCopyRunning() override { return another_copy(); }
  std::string ProgramFolder() override { return "/opt/snow"; }
  std::string DateAndTime() override { return date_and_time; }
  void OpenAddress(const ShellRequest& request) override { opened.push_back(request); }
  std::unique_ptr<Component> CreateComponent(const std::string& /*identifier*/) override {
    ++components_asked_for;
    throw FailedOperation("no component is installed");
  }
  void ReportError(const std::string& message) override { errors.push_back(message); }

  std::function<Boolean()> another_copy = [] { return kFalse; };
  std::string date_and_time = "24.12.2026 18:00:00";

  std::vector<ShellRequest> opened;
  int components_asked_for = 0;
  std::vector<std::string> errors;
};

// Simple enough for any other model of the snow to repeat.
class RepeatableRandom final : public Random {
 public:
  explicit RepeatableRandom(std::uint32_t seed) : seed_(seed) {}

  void SeedRandomFromClock() override { state_ = seed_; }
  float NextRandom() override {
    ++draws;
    state_ = state_ * 1664525 + 1013904223;
    return static_cast<float>(state_ >> 20) / 4096;
  }

  int draws = 0;

 private:
  std::uint32_t seed_;
  std::uint32_t state_ = 0;
};

}  // namespace tests
