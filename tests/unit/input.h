// Mouse events, as a backend would report them.
#pragma once

#include "toolkit/events.h"

namespace tests {

using namespace toolkit;

inline MouseInput Press(Point point, int button = kLeftButton, int held = 0) {
  return {MouseInput::Action::kPress, point, button, held};
}

inline MouseInput Release(Point point, int button = kLeftButton, int held = 0) {
  return {MouseInput::Action::kRelease, point, button, held};
}

// A move has no button of its own, hence the 0. `held` alone tells a drag from a hover, which is
// the same event with nothing held.
inline MouseInput Drag(Point point, int held = kLeftButton) {
  return {MouseInput::Action::kMove, point, 0, held};
}

inline MouseInput Hover(Point point) { return Drag(point, 0); }

}  // namespace tests
