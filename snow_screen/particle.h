// One flake of snow.
#pragma once

#include "toolkit/checked.h"

namespace snow {

struct Particle {
  toolkit::Int16 X;
  toolkit::Int16 Y;
  // Where it was last drawn, and so what the next pass erases.
  toolkit::Int16 OldX;
  toolkit::Int16 OldY;
  // The passes that it has spent blocked since its last slide or restart.
  toolkit::Int16 WaitCount;

  bool operator==(const Particle&) const = default;
};

}  // namespace snow
