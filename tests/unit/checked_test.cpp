/*
 * Tries checked integers, Floor, Table and ToFraction at the edges of their ranges, where one step
 * further must throw or, for the fraction, must not happen.
 */
#include "toolkit/checked.h"

#include <gtest/gtest.h>

#include <limits>

#include "toolkit/random.h"

namespace tests {
namespace {

using namespace toolkit;

TEST(Checked, ArithmeticReachesTheLimitsAndOverflowsBeyondThem) {
  EXPECT_EQ(Int16(32766) + 1, 32767);
  EXPECT_EQ(Int16(-32767) - 1, -32768);
  EXPECT_THROW(++Int16(32767), OverflowError);
  EXPECT_THROW(Int16(-32768) - 1, OverflowError);
  EXPECT_THROW(Int32(std::numeric_limits<int>::max()) + 1, OverflowError);
}

TEST(Checked, FloorRoundsDownAndRefusesWhatIsNoSmallNumber) {
  EXPECT_EQ(Floor(32767.9F), 32767);
  // Truncation towards zero would give 0 here.
  EXPECT_EQ(Floor(-0.1F), -1);
  EXPECT_THROW(Floor(32768), OverflowError);
  EXPECT_THROW(Floor(-1e30F), OverflowError);
  EXPECT_THROW(Floor(std::numeric_limits<float>::quiet_NaN()), FloatingPointFault);
  EXPECT_THROW(Floor(std::numeric_limits<float>::infinity()), FloatingPointFault);
}

TEST(Checked, ATableTestsEveryIndex) {
  Table<int, 3> table{7, 8, 9};
  EXPECT_EQ(table[0] + table[2], 16);
  EXPECT_THROW(table[-1], IndexError);
  EXPECT_THROW(table[3], IndexError);
}

TEST(Random, TheLargestValueStillPicksAColumnOfAnySurface) {
  // As a float this value rounds up to 2 to the 32nd, so a plain division could give 1 and pick
  // column `width`, one too far. Every width is tried because the product can round up too.
  const float largest = ToFraction(0xFFFFFFFF);
  for (int width = 1; width <= 32767; ++width) {
    ASSERT_EQ(Floor(largest * static_cast<float>(width)), width - 1);
  }
}

}  // namespace
}  // namespace tests
