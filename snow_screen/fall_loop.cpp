// How the snow falls. It keeps no model of the scene: whatever is not black is ground.

#include "snow_screen/frm_main.h"

namespace snow {

using namespace toolkit;

namespace {

// The blocked passes that a flake sits out before it slides or settles.
constexpr Int16 kPatience = 10;

}  // namespace

void frmMain::PlaceParticles() {
  for (Particle& flake : Particles) {
    flake.X = RandomBelow(SurfaceWidth());
    flake.Y = RandomBelow(SurfaceHeight());
  }
}

void frmMain::DrawSnow() {
  Timer1.Disable();
  while (Running != kFalse) {
    for (const Particle& flake : Particles) {
      PlotPoint(flake.OldX, flake.OldY, kBlack);
      PlotPoint(flake.X, flake.Y);
    }
    for (Int16 index = 0; index < Particles.Count(); ++index) MoveParticle(index);
    ProcessPendingEvents();
  }
}

void frmMain::MoveParticle(Int16 index) {
  Particle& flake = Particles[index];
  flake.OldX = flake.X;
  flake.OldY = flake.Y;

  const Int16 candidate = DriftFrom(flake.X);
  const Int16 below = flake.Y + 1;
  const auto slide_to = [&](Int16 column) {
    flake.X = column;
    flake.Y = below;
    flake.WaitCount = 0;
  };

  if (IsFree(candidate, below)) {
    flake.X = candidate;
    flake.Y = below;
  } else if (flake.WaitCount != kPatience) {
    ++flake.WaitCount;
  } else if (IsFree(flake.X + 1, below)) {
    slide_to(flake.X + 1);
  } else if (IsFree(flake.X - 1, below)) {
    slide_to(flake.X - 1);
  } else {
    newParticle(index);
  }

  // The surface may have shrunk from under it.
  if (flake.Y >= SurfaceHeight()) newParticle(index);
}

void frmMain::newParticle(const Int16& index) {
  // Forgetting the old position leaves the last pixel standing: this is how snow piles up.
  Particles[index] = {
      .X = RandomBelow(SurfaceWidth()), .Y = 0, .OldX = 0, .OldY = 0, .WaitCount = 0};
}

// One column to the left, none or one to the right, with chances of 1/4, 1/2 and 1/4.
Int16 frmMain::DriftFrom(Int16 column) {
  column = column + RandomBelow(2);
  column = column - RandomBelow(2);
  if (column < 0) column = 0;
  if (column >= SurfaceWidth()) column = Floor(SurfaceWidth() - 1);
  return column;
}

Int16 frmMain::RandomBelow(float limit) { return Floor(random_.NextRandom() * limit); }

bool frmMain::IsFree(Int16 x, Int16 y) const { return ReadPoint(x, y) == kBlack; }

}  // namespace snow
