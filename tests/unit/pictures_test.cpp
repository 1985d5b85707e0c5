/*
 * Decodes the program's pictures and checks them by counting the pixels of one colour within
 * chosen areas. The areas leave out their right and bottom edges, so {0, 195, 1024, 196} is row
 * 195 alone. The last test gives the decoders shortened, mismatched and empty data, and expects a
 * `FailedOperation` each time.
 */
#include "toolkit/pictures.h"

#include <gtest/gtest.h>

#include "snow_screen/assets.h"
#include "tests/pixels.h"

namespace tests {
namespace {

using namespace snow::assets;

bool IsBlack(const Bitmap& picture, Rect area) {
  return Count(picture, kEmpty, area) == area.Width() * area.Height();
}

TEST(Pictures, TheSceneriesLeaveTheSnowItsFloorAndItsEmptyBands) {
  // In a BMP, the 14-byte file header and 14 bytes of the info header come before the bit depth.
  constexpr int kDepthOffset = 28;
  EXPECT_EQ(scenery0_bmp[kDepthOffset], 24);
  EXPECT_EQ(scenery1_bmp[kDepthOffset], 24);

  const Bitmap dolls = DecodeBitmap(scenery1_bmp);
  ASSERT_EQ(dolls.Bounds(), Rect::At({}, {1024, 199}));
  EXPECT_EQ(Count(dolls, kFloorLine, {0, 195, 1024, 196}), 1024);
  EXPECT_TRUE(IsBlack(dolls, {0, 0, 1024, 5}) && IsBlack(dolls, {0, 196, 1024, 199}));
  // From one doll's last column to the next one's first, less the 2 pixels that each may stray.
  for (const auto& [after, before] : {std::pair{-3, 22},
                                      {74, 119},
                                      {208, 252},
                                      {339, 382},
                                      {448, 511},
                                      {558, 622},
                                      {690, 724},
                                      {797, 845},
                                      {895, 943},
                                      {1001, 1026}}) {
    // The first pair covers columns 0 to 19 and the last 1004 to 1023: -3 and 1026 are chosen so
    // that the outer gaps reach the picture's edges exactly.
    EXPECT_TRUE(IsBlack(dolls, {after + 3, 0, before - 2, 195})) << "before column " << before;
  }

  const Bitmap grass = DecodeBitmap(scenery0_bmp);
  ASSERT_EQ(grass.Bounds(), Rect::At({}, {1024, 137}));
  for (const auto& [first, last] : {std::pair{0, 40}, {91, 162}, {851, 1023}}) {
    EXPECT_TRUE(IsBlack(grass, {first, 0, last + 1, 137})) << "from column " << first;
  }
  EXPECT_GT(Count(grass, 0xFF0000, {45, 88, 87, 130}), 300) << "the red leaf at the lower left";
}

TEST(Pictures, TheIconAndTheHandKeepTheirShapes) {
  // A 6-byte header, one 16-byte directory entry and 14 bytes of the info header come before the
  // depth: 6 + 16 + 14 = 36.
  constexpr int kDepthOffset = 36;
  EXPECT_EQ(snow_ico[kDepthOffset], 8);
  EXPECT_EQ(hand_cur[kDepthOffset], 1);

  const Icon icon = DecodeIcon(snow_ico);
  ASSERT_EQ(icon.image.Bounds(), Rect::At({}, {32, 32}));
  // These pixels have no alpha either. Opaque black is 0xFF000000 and is not counted here.
  EXPECT_EQ(Count(icon.image, 0), 30);
  EXPECT_GT(Count(icon.image, 0xFFFF66CC, {12, 17, 21, 25}), 0) << "the pink tongue";

  const Icon hand = DecodeIcon(hand_cur);
  ASSERT_EQ(hand.image.Bounds(), Rect::At({}, {32, 32}));
  EXPECT_EQ(Count(hand.image, 0xFFFFFFFF), 112);
  EXPECT_EQ(Count(hand.image, 0xFF000000), 92);
  EXPECT_EQ(hand.hot_spot, (Point{12, 9}));
  EXPECT_EQ(Count(hand.image, 0xFF000000, {12, 0, 14, 10}), 2) << "the fingertip";
}

TEST(Pictures, ADamagedFileIsRefused) {
  EXPECT_THROW(DecodeBitmap(scenery0_bmp.first(scenery0_bmp.size() - 1)), FailedOperation);
  EXPECT_THROW(DecodeIcon(hand_cur.first(hand_cur.size() - 1)), FailedOperation);
  EXPECT_THROW(DecodeBitmap(snow_ico), FailedOperation);
  EXPECT_THROW(DecodeIcon({}), FailedOperation);
}

}  // namespace
}  // namespace tests
