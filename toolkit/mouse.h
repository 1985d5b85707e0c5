// Decides who gets the mouse, the window or its strip, and what makes a click.
#pragma once

#include <map>
#include <optional>

#include "toolkit/controls.h"
#include "toolkit/display.h"
#include "toolkit/events.h"

namespace toolkit {

// Whoever takes the first press holds the mouse, wherever it goes, until all buttons are up.
class Mouse {
 public:
  struct Outcome {
    bool for_window = false;
    const Label* clicked = nullptr;
  };

  explicit Mouse(const Strip& strip) : strip_(strip) {}

  Outcome Route(const MouseInput& input);
  Pointer CurrentPointer() const;

 private:
  enum class Holder { kNobody, kWindow, kStrip };

  const Strip& strip_;
  Holder holder_ = Holder::kNobody;
  std::optional<Point> position_;
  std::map<int, const Label*> pressed_over_;  // By button.
};

}  // namespace toolkit
