// What happens to a window, as plain values.
#pragma once

#include <cstdint>
#include <variant>

#include "toolkit/geometry.h"

namespace toolkit {

// The codes of the buttons, and those of the keys in a shift state, are bits that add up.
enum ButtonCode : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode : int { kShiftKey = 1, kControlKey = 2, kAltKey = 4 };

enum class CloseReason : std::int16_t { kUser, kSystem };

// The window has come onto the screen.
struct Shown {};

struct Resized {
  Size size;
};

// The screen has lost this area of the window.
struct Exposed {
  Rect area;
};

struct CloseRequested {
  CloseReason reason;
};

struct MouseInput {
  enum class Action { kPress, kMove, kRelease };

  Action action;
  Point position;
  int button = 0;  // The one that was pressed or released.
  int held = 0;    // The others that are down.
  int shift = 0;
};

using Event = std::variant<Shown, Resized, Exposed, CloseRequested, MouseInput>;

}  // namespace toolkit
