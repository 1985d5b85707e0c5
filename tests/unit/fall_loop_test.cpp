/*
 * Runs the whole snow program on a display in memory and judges the surface it leaves behind. Each
 * test sets up a SnowProgram, hooks its first paint or queues events at times counted in passes,
 * and then lets RunToEnd play them. One test compares exact results for fixed seeds, one looks for
 * flakes beneath a stroke, and one checks rules before each pass while random input arrives.
 * Everything must be queued before RunToEnd, which returns only when the program is over.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/unit/snow_program.h"

namespace tests {
namespace {

std::int64_t Checksum(SnowProgram& program) {
  std::int64_t sum = 0;
  std::int64_t weight = 0;
  for (const auto& [x, y, old_x, old_y, wait_count] : program.Particles) {
    // The weight is the flake's place in the list and each field has its own factor, so exchanged
    // flakes or fields change the sum. A first flake with x 2, y 3 and zeros elsewhere adds 1 * (2
    // + 9) = 11.
    sum += ++weight * (1 * x + 3 * y + 5 * old_x + 7 * old_y + 11 * wait_count);
  }
  return sum;
}

// Two models of the snow, written apart from this program and from each other, agree on these.
TEST(FallLoop, GivesTheKnownAnswers) {
  // The last three sizes are a single column, no columns and no rows. The first run's 1604 draws
  // are 4 for each of the 401 flakes: 2 to place it and 2 in its only pass.
  const struct {
    std::uint32_t seed;
    Size size;
    Rect ground;
    int passes;
    int draws;
    int white;
    int green;
    std::int64_t sum;
  } runs[] = {
      {1, {320, 200}, {}, 1, 1604, 400, 0, 158332800},
      {2, {320, 200}, {80, 120, 240, 123}, 600, 483447, 1834, 474, 145275076},
      {3, {24, 40}, {}, 400, 334133, 935, 0, 9268017},
      {4, {1, 2000}, {}, 300, 241480, 415, 0, 755271807},
      {5, {0, 50}, {}, 23, 20050, 0, 0, 886611},
      {6, {50, 0}, {}, 5, 6817, 0, 0, 1907430},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.seed);
    SnowProgram program(run.size, run.seed);
    // The ground has to be there before the first pass. In the second run it is 160 by 3, or 480
    // green points, of which 474 are left at the end.
    program.first_paint = [&] {
      ForEachPoint(run.ground, [&](Point point) {
        program.PlotPoint(Int16(point.x), Int16(point.y), 0x00FF00);
      });
    };
    program.display.PostAt(SnowProgram::AfterPass(run.passes), CloseRequested{});

    EXPECT_EQ(program.RunToEnd(), 0);
    EXPECT_EQ(program.random.draws, run.draws);
    EXPECT_EQ(Count(program.Contents(), kSnow), run.white);
    EXPECT_EQ(Count(program.Contents(), kStroke), run.green);
    EXPECT_EQ(Checksum(program), run.sum);
  }
}

TEST(FallLoop, NoFlakeSlipsThroughAStroke) {
  // A row of peaks at many slopes, from edge to edge.
  const std::vector<Point> chain{{0, 150},   {40, 150},  {60, 130},  {63, 60}, {70, 160},
                                 {130, 140}, {131, 141}, {132, 140}, {199, 70}};
  SnowProgram program({200, 200});
  program.first_paint = [&] {
    program.display.Post(Press(chain.front()));
    for (const Point point : chain) program.display.Post(Drag(point));
    // All flakes start in the top row, since one placed at random beneath the stroke would spoil
    // the last check.
    for (snow::Particle& flake : program.Particles) flake.Y = 0;
  };
  program.display.PostAt(SnowProgram::AfterPass(1500), CloseRequested{});
  program.RunToEnd();
  EXPECT_GT(Count(program.Contents(), kSnow), 2000);
  // The lowest peak is at row 160 and the line is 3 pixels thick, so the stroke reaches row 161
  // and nothing white may lie from 162 on.
  EXPECT_EQ(Count(program.Contents(), kSnow, {0, 162, 200, 200}), 0);
}

// Strokes, clicks, cover-ups and changes of size, then the same without clicks until it is full.
TEST(FallLoop, SurvivesRandomTreatmentUntilTheSurfaceIsFull) {
  constexpr int kRoughPasses = 3000;
  constexpr int kPasses = 6000;
  SnowProgram program({220, 60});
  MemoryDisplay& display = program.display;
  // The fixed seed makes each run the same, and the plain remainder in roll, unlike a standard
  // distribution, does not depend on the library.
  std::mt19937 dice(7);
  const auto roll = [&](int low, int high) {
    // `high` itself is left out: roll(0, 3) gives 0 to 2, and so the buttons 1, 2 and 4 below.
    return low + static_cast<int>(dice() % (high - low));
  };

  const auto disturb = [&](bool gently) {
    // Clear of the exit label, and when gentle of the whole strip.
    const Point near{roll(kExitLabel.right, 230), roll(gently ? kStripHeight : 0, 70)};
    const int button = 1 << roll(0, 3);
    // Gentle treatment stops at case 4, which leaves out the changes of size and the full clicks.
    switch (roll(0, gently ? 5 : 8)) {
      case 0: return display.Post(Press(near, button, roll(0, 8) & ~button));
      case 1: return display.Post(Release(near, button, roll(0, 8) & ~button));
      case 2: return display.Post(Drag(near, roll(0, 8)));
      case 3: return display.Post(Drag({roll(-32768, 32767), roll(-32768, 32767)}));
      case 4: return display.Cover(Rect::At({roll(-50, 200), roll(-50, 60)}, {80, 80}));
      case 5: return display.Resize({roll(1, 260), roll(1, 90)});
      default: display.Post(Press(near)); return display.Post(Release(near));
    }
  };

  for (int pass = 1; pass < kPasses; ++pass) {
    // `pass` is captured by value because the action runs long after this loop has ended.
    display.At(SnowProgram::AfterPass(pass), [&, pass] {
      ASSERT_EQ(program.PenColour, kWhite);
      ASSERT_EQ(program.PenWidth, 1);
      ASSERT_EQ(Differences(display.screen, program.Contents(), BelowStrip(display.screen)), 0);
      ASSERT_EQ(Count(display.screen, kEmpty, display.strip),
                display.screen.Width() * std::min(display.screen.Height(), kStripHeight));
      if (pass == kRoughPasses) {
        // The size comes first: the window may have become too narrow to hold the clear label,
        // whose middle is at column 89.
        display.Resize({220, 60});
        display.Post(Press(Middle(kClearLabel)));
        display.Post(Release(Middle(kClearLabel)));
      }
      if (pass < kRoughPasses) {
        for (int count = roll(0, 12); count > 0; --count) disturb(false);
      } else if (pass % 100 == 0) {
        disturb(true);
      }
    });
  }
  ASSERT_EQ(program.RunToEnd(), 0);
  // The last action is due after pass 5999. A program that ended early, as by a stray exit, would
  // also return 0, but its clock would stop short of this.
  EXPECT_GT(display.now, SnowProgram::AfterPass(kPasses - 2));
  EXPECT_GT(Count(program.Contents(), kSnow, {0, 0, 220, 10}), 220 * 10 * 9 / 10)
      << "the snow has reached the top";
}

}  // namespace
}  // namespace tests
