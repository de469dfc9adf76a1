/*
 * Checks the arithmetic helpers: halves rounding to the even neighbour, 16-bit conversion throwing
 * std::overflow_error past 32767, and TagNumber.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/arithmetic.h"

namespace kr {
namespace {

TEST(Arithmetic, HalvesGoToTheEvenNeighbour)
{
    for (const auto& [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {37.5, 38}, {62.5, 62}, {-2.5, -2},
                                          {-3.5, -4}, {99.5, 100}, {2.4999, 2}, {2.5001, 3}})
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(Arithmetic, SixteenBitOverflowIsAnError)
{
    EXPECT_EQ(To16(32767, "test"), 32767);
    EXPECT_THROW(To16(32768, "test"), std::overflow_error);
    // 250 x 1455 is 363750, far past 32767.
    EXPECT_THROW(Round16(250.0 * 1455.0, "test"), std::overflow_error);
    EXPECT_EQ(TagNumber("10"), 10);
    // TagNumber keeps the integer part and gives 0 for an empty tag.
    EXPECT_EQ(TagNumber("3.7"), 3);
    EXPECT_EQ(TagNumber(""), 0);
}

}  // namespace
}  // namespace kr
