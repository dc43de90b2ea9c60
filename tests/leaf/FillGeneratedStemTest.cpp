// Filling generated stems into the leaf image: colours, order and children of bare stems.
#include "FillGeneratedStem.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Traces a closed square from its top left corner. Both control points of each segment sit on the
// end corner, which keeps the cubic side straight, and the fourth segment returns to the start.
std::unique_ptr<graphics::BezierPath> Square(float x0, float y0, float size) {
    auto p = std::make_unique<graphics::BezierPath>(x0, y0);
    float x1 = x0 + size, y1 = y0 + size;
    p->AddSegment(x1, y0, x1, y0, x1, y0);
    p->AddSegment(x1, y1, x1, y1, x1, y1);
    p->AddSegment(x0, y1, x0, y1, x0, y1);
    p->AddSegment(x0, y0, x0, y0, x0, y0);
    return p;
}

// Packs the bytes as 0xAARRGGBB to compare with the fill constants. Alpha is widened to unsigned
// first, since shifting 128 or more left by 24 would overflow an int.
std::uint32_t Pixel(graphics::DrawingSurface& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y); // BGRA
    return static_cast<std::uint32_t>(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
}

TEST(FillGeneratedStem, VeinsCoverTheirBladeAndChildrenCoverTheirParent) {
    GeneratedStem root;
    // On both axes the blade spans 10 to 50, the vein 20 to 30 and the child's blade 40 to 60. The
    // point (25, 25) is inside blade and vein, so it shows the vein colour only if the vein is
    // drawn later.
    root.blade = Square(10, 10, 40);
    root.vein = Square(20, 20, 10);
    auto child = std::make_unique<GeneratedStem>();
    child->blade = Square(40, 40, 20);
    root.AddChild(std::move(child));
    graphics::DrawingSurface image(100, 100);
    image.Clear(0);
    FillGeneratedStem(root, image);
    EXPECT_EQ(Pixel(image, 15, 15), LeafImageBladeFill);
    EXPECT_EQ(Pixel(image, 25, 25), LeafImageVeinFill);
    EXPECT_EQ(Pixel(image, 45, 45), LeafImageBladeFill); // the child over its parent
    EXPECT_EQ(Pixel(image, 55, 55), LeafImageBladeFill); // the child alone
    EXPECT_EQ(Pixel(image, 80, 80), 0u);
}

TEST(FillGeneratedStem, BareRootStillFillsItsChildren) {
    GeneratedLeaf leaf;
    leaf.root = std::make_unique<GeneratedStem>();
    for (int i = 0; i < 3; ++i) {
        auto child = std::make_unique<GeneratedStem>();
        // The squares start at x = 10, 40 and 70, so the samples at 20, 50 and 80 hit their
        // centres.
        child->vein = Square(10.0f + 30.0f * i, 10, 20);
        leaf.root->AddChild(std::move(child));
    }
    graphics::DrawingSurface image(100, 40);
    image.Clear(0);
    FillGeneratedStem(leaf, image);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Pixel(image, 20 + 30 * i, 20), LeafImageVeinFill) << i;
    GeneratedLeaf empty;
    FillGeneratedStem(empty, image); // nothing to do, no crash
}

} // namespace
