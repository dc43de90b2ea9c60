// The canvas without a display: its buffer is the drawing surface, shared with its image part.
#include "Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Canvas, HoldsFourBytesAPixelSharedWithItsImagePart) {
    graphics::Canvas canvas(680, 500);
    EXPECT_EQ(canvas.pixels.size(), 1360000u);
    EXPECT_EQ(canvas.Width(), 680);
    EXPECT_EQ(canvas.Height(), 500);
    EXPECT_EQ(canvas.Mode(), vxn::BGRA);
    EXPECT_EQ(canvas.DataSize(), 1360000u);
    EXPECT_EQ(canvas.Pixels(), canvas.pixels.data());
    canvas.Clear(255);
    EXPECT_TRUE(std::all_of(canvas.pixels.begin(), canvas.pixels.end(),
                            [](std::uint8_t b) { return b == 255; }));
    // The top-left pixel is stored in the last row of the bottom-up buffer.
    EXPECT_EQ(canvas.At(0, 0), canvas.Pixels() + std::size_t(499) * 680 * 4);
}

} // namespace
