// The whole program on the in-memory backend, with its state laid open.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <utility>

#include "snow_screen/frm_main.h"
#include "tests/memory_backend.h"
#include "tests/pixels.h"
#include "tests/unit/input.h"
#include "toolkit/program.h"

namespace tests {

struct Backend {
  MemoryDisplay display;
  MemorySystem system;
  RepeatableRandom random;
};

class SnowProgram : public Backend, public snow::frmMain {
 public:
  explicit SnowProgram(Size size = {1280, 400}, std::uint32_t seed = 1)
      : Backend{MemoryDisplay(size), {}, RepeatableRandom(seed)},
        frmMain(display, system, random) {}

  // Gives the exit status.
  int RunToEnd() {
    return RunProgram(system, [this] { Run(); });
  }

  // A moment in the wait that follows a pass, the first being pass 1.
  static Duration AfterPass(int pass) {
    return std::chrono::milliseconds(501) + (pass - 1) * kFramePeriod;
  }

  // From the script: has the events handled and shown, with no pass in between.
  void Send(std::initializer_list<Event> events) {
    for (const Event& event : events) display.Post(event);
    // Keeps the script from running out meanwhile.
    display.At(display.now + 3 * kFramePeriod, [] {});
    ProcessPendingEvents();
    ProcessPendingEvents();
  }

  void Click(Rect label) { Send({Press(Middle(label)), Release(Middle(label))}); }

  using frmMain::Contents;
  using frmMain::Drawing;
  using frmMain::LastX;
  using frmMain::LastY;
  using frmMain::Particles;
  using frmMain::Running;

  // If set, it takes the place of the first paint.
  std::function<void()> first_paint;

 private:
  void OnActivate() override { first_paint ? first_paint() : frmMain::OnActivate(); }
};

}  // namespace tests
