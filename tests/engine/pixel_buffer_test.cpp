// A picture's memory handed on: what a move leaves behind, and memory reused or not.
#include "engine/core/pixel_buffer.h"

#include <utility>

#include <gtest/gtest.h>

namespace pixmora {
namespace {

TEST(TPixelBuffer, AMoveLeavesAnEmptyPictureAndHandsOnTheMemory) {
    TPixelBuffer picture;
    picture.SetSize(20, 10);
    const uint8_t* pixels = std::as_const(picture).Row(0);

    TPixelBuffer moved(std::move(picture));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Capacity(), 0u);
    EXPECT_EQ(std::as_const(moved).Row(0), pixels);

    TPixelBuffer assigned;
    assigned.SetSize(3, 3);
    assigned = std::move(moved);
    EXPECT_TRUE(moved.Empty());
    EXPECT_EQ(moved.Stride(), 0u);
    EXPECT_EQ(assigned.Width(), 20);
    EXPECT_EQ(std::as_const(assigned).Row(0), pixels);

    // Smaller again: the same memory, since nobody else holds it.
    assigned.SetSize(10, 5);
    EXPECT_EQ(std::as_const(assigned).Row(0), pixels);
}

TEST(TPixelBuffer, MemorySharedWithAnotherPictureIsNotWrittenInto) {
    TPixelBuffer first;
    first.SetSize(8, 8);
    const TPixelBuffer shown = first;
    first.SetSize(4, 4);
    EXPECT_FALSE(first.SharesPixelsWith(shown));
    EXPECT_EQ(shown.Width(), 8);
}

}  // namespace
}  // namespace pixmora
