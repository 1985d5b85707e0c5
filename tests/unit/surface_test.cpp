/*
 * Draws on small surfaces in memory and compares the outcome with rows of text, where `.` is a
 * black pixel and `#` any other. `Canvas` sets pixel units, a black background and a white pen 3
 * wide, so that the tests can give plain pixel coordinates. Where a picture would be too large to
 * write out, pixels are counted instead.
 */
#include "toolkit/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "tests/pixels.h"

namespace tests {
namespace {

using Picture = std::vector<std::string>;

struct Canvas : Surface {
  explicit Canvas(Size size) : Surface(size) {
    SurfaceUnits = Units::kPixels;
    SetBackgroundColour(kBlack);
    PenColour = kWhite;
    PenWidth = 3;
  }

  Picture Look() const {
    Picture rows(Contents().Height());
    // Appending works because the points come row by row, from left to right.
    ForEachPoint(Contents().Bounds(),
                 [&](Point point) { rows[point.y] += Contents()[point] == kEmpty ? '.' : '#'; });
    return rows;
  }

  using Surface::Contents;
  using Surface::ResizeSurface;
};

TEST(Surface, ReadsBackWhatWasPlottedAndMinusOneOutside) {
  Canvas canvas({3, 2});
  canvas.PlotPoint(2, 1, 0x0000FF);
  EXPECT_EQ(canvas.ReadPoint(2, 1), 0x0000FF);
  EXPECT_EQ(canvas.Contents().Pixels().back(), 0xFF0000) << "red is the low byte of a colour";

  // -0.5 has to count as column -1. Cutting it off towards zero would plot in column 0.
  for (const auto& [x, y] : {std::pair{-0.5F, 0.F}, {0, -1}, {3, 0}, {0, 2}, {1e30F, -1e30F}}) {
    canvas.PlotPoint(x, y);
    EXPECT_EQ(canvas.ReadPoint(x, y), -1);
  }
  EXPECT_EQ(canvas.Look(), (Picture{"...", "..#"}));
  EXPECT_THROW(canvas.PlotPoint(std::numeric_limits<float>::quiet_NaN(), 0), FloatingPointFault);
}

TEST(Surface, CountsInTwipsUntilToldOtherwise) {
  Surface surface({4, 2});
  // There are 15 twips to a pixel, so 4 pixels are 60 wide, and (45, 15) is the pixel (3, 1).
  EXPECT_EQ(surface.SurfaceWidth(), 60);
  surface.PlotPoint(45, 15, 0x123456);
  surface.SurfaceUnits = Units::kPixels;
  EXPECT_EQ(surface.ReadPoint(3, 1), 0x123456);
}

TEST(Surface, AWideLineTurnsACornerWithoutAGap) {
  Canvas canvas({9, 7});
  // The pen reaches one pixel past both ends. This line covers columns 1 to 7 of rows 0 to 2, the
  // next one columns 5 to 7 of rows 0 to 5, and the corner is filled.
  canvas.DrawLine(2, 1, 6, 1);
  canvas.DrawLine(6, 1, 6, 4);
  EXPECT_EQ(canvas.Look(), (Picture{".#######.",  //
                                    ".#######.",  //
                                    ".#######.",  //
                                    ".....###.",  //
                                    ".....###.",  //
                                    ".....###.",  //
                                    "........."}));
}

TEST(Surface, AWideLineIsAsThickAtEverySlope) {
  for (int degrees = 0; degrees < 360; degrees += 5) {
    const double angle = degrees * std::numbers::pi / 180;
    const auto run = static_cast<float>(std::round(100 * std::cos(angle)));
    const auto rise = static_cast<float>(std::round(100 * std::sin(angle)));
    Canvas canvas({210, 210});
    canvas.DrawLine(105, 105, 105 + run, 105 + rise);
    // An exact diagonal can only be 3 or 5 pixels high, which is 2.1 or 3.5 across.
    const double thickness = Count(canvas.Contents(), kSnow) / (std::hypot(run, rise) + 3.0);
    // The pen's ends add 3 to the length. A level line covers 103 by 3 pixels, and 309 / 103 gives
    // 3.
    EXPECT_GE(thickness, 2.9) << degrees;
    // At 45 degrees, run and rise both round to 71, which makes an exact diagonal.
    EXPECT_LE(thickness, degrees % 90 == 45 ? 3.6 : 3.2) << degrees;
  }
}

TEST(Surface, ALineFromFarAwayLeavesJustItsVisiblePart) {
  Canvas canvas({6, 5});
  canvas.DrawLine(-1e30F, -9, 1e30F, -9);
  // The line above passes outside and leaves nothing. This one sets the pixels whose x and y
  // differ by at most 2, just as a short diagonal would.
  canvas.DrawLine(-5e8F, -5e8F, 5e8F, 5e8F);
  EXPECT_EQ(canvas.Look(), (Picture{"###...",  //
                                    "####..",  //
                                    "#####.",  //
                                    ".#####",  //
                                    "..####"}));
}

TEST(Surface, APictureIsStretchedWithoutNewColoursAndReplacesWhatWasThere) {
  Bitmap picture({2, 2});
  picture[{0, 0}] = picture[{1, 1}] = kFloorLine;
  Canvas canvas({5, 4});
  canvas.SetBackgroundColour(kWhite);
  // Each source pixel becomes 3 wide and 2 high, starting at column 1 and row -1. Row 0 thus shows
  // the upper two, rows 1 and 2 the lower two, and row 3 stays white.
  canvas.DrawPicture(picture, 1, -1, 6, 4);
  EXPECT_EQ(canvas.Look(), (Picture{"####.",  //
                                    "#...#",  //
                                    "#...#",  //
                                    "#####"}));
  EXPECT_EQ(Count(canvas.Contents(), kFloorLine), 5);
}

TEST(Surface, ResizingKeepsThePixelsThatStillFit) {
  Canvas canvas({3, 3});
  // A line without length still leaves the pen's 3 by 3 square, which fills the canvas. The row
  // that the first resizing cuts off comes back black.
  canvas.DrawLine(1, 1, 1, 1);
  canvas.ResizeSurface({4, 2});
  canvas.ResizeSurface({4, 3});
  EXPECT_EQ(canvas.Look(), (Picture{"###.", "###.", "...."}));
}

}  // namespace
}  // namespace tests
