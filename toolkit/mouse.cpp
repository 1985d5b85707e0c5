#include "toolkit/mouse.h"

#include <utility>

namespace toolkit {

Mouse::Outcome Mouse::Route(const MouseInput& input) {
  using Action = MouseInput::Action;
  const bool moved = std::exchange(position_, input.position) != input.position;

  // A release gets lost when another program takes the mouse in the middle of a drag.
  if (input.action != Action::kRelease && input.held == 0) {
    holder_ = Holder::kNobody;
    pressed_over_.clear();
  }

  Holder target = holder_;
  if (target == Holder::kNobody) {
    target = strip_.Bounds().Contains(input.position) ? Holder::kStrip : Holder::kWindow;
  }
  const Label* label = target == Holder::kStrip ? strip_.LabelAt(input.position) : nullptr;

  Outcome outcome{.for_window = target == Holder::kWindow};
  switch (input.action) {
    case Action::kPress:
      holder_ = target;
      pressed_over_[input.button] = label;
      break;
    case Action::kMove:
      // Windows reports moves that go nowhere, as does X11 when the pointer enters the window.
      outcome.for_window &= moved;
      break;
    case Action::kRelease:
      if (input.held == 0) holder_ = Holder::kNobody;
      if (std::exchange(pressed_over_[input.button], nullptr) == label) outcome.clicked = label;
      break;
  }
  return outcome;
}

Pointer Mouse::CurrentPointer() const {
  if (!position_ || holder_ == Holder::kWindow) return Pointer::kArrow;
  const Label* label = strip_.LabelAt(*position_);
  return label != nullptr ? label->MousePointer() : Pointer::kArrow;
}

}  // namespace toolkit
