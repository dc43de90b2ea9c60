// Layer bookkeeping without a display: texture sizes, pooled queues, queued corners and
// coordinates, clip narrowing, the layer tree and raw images.
#include "Basic2DLayer.h"
#include "Basic2DRawGraphicsLayer.h"
#include "Buffered2DGraphic.h"
#include "Colorizable2DGraphic.h"
#include "Colorizable2DLayer.h"
#include "LayerDrawScope.h"
#include "Raw2DGraphic.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

using vxn::GLTexture;
using vxn::TexturedQuad;

// Exercises the 2D layer classes as plain data: calls are made on textures, layers and images, and
// the results are read back from their fields. Draw appends a quad record to the layer's queue,
// which the tests inspect through Queue(), and Clear empties that queue without giving up its
// room. The tree tests link layers with Add and check that the child's parent pointer and the
// parent's keyed list stay in step when either side is destroyed, even in the middle of Render.
// The last tests follow textured and raw images from their Draw calls into the same queues.
TEST(GLTextureTest, PowerOfTwoSizesAndCorners) {
    struct Case {
        int size, power;
    };
    // Sizes below 1 give 1, an exact power stays as it is (64 gives 64), and one more goes to the
    // next power (65 gives 128).
    for (Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{48, 64},
                   Case{64, 64}, Case{65, 128}, Case{680, 1024}})
        EXPECT_EQ(GLTexture::PowerOfTwo(c.size), c.power) << c.size;

    GLTexture texture(100, 50);
    EXPECT_EQ(texture.textureWidth, 128);
    EXPECT_EQ(texture.textureHeight, 64);
    EXPECT_FLOAT_EQ(texture.s, 100.0f / 128);
    EXPECT_FLOAT_EQ(texture.t, 50.0f / 64);
    // Corners run top-left, top-right, bottom-right, bottom-left, the same order as a quad's
    // vertices, so corner k belongs to vertex k. They end at the image's edge, not at 1.
    const float expected[4][2] = {{0, 0}, {texture.s, 0}, {texture.s, texture.t}, {0, texture.t}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(texture.corners[k].s, expected[k][0]) << k;
        EXPECT_EQ(texture.corners[k].t, expected[k][1]) << k;
    }
}

TEST(QuadQueueTest, GrowsByFiftyAndReusesRecordsAfterClear) {
    GLTexture texture(10, 10);
    vxn::Basic2DLayer layer(0, 0, 100, 100);
    EXPECT_EQ(layer.Queue().Capacity(), 50);
    // One more than the 50 records the queue starts with, which forces a single growth to 100.
    for (int i = 0; i < 51; ++i)
        layer.Draw(texture, i, 0);
    EXPECT_EQ(layer.Queue().Count(), 51);
    EXPECT_EQ(layer.Queue().Capacity(), 100);
    // Taken after the growth, so the comparison at the end is only about Clear and the refill.
    const TexturedQuad* first = &layer.Queue()[0];
    layer.Clear();
    EXPECT_EQ(layer.Queue().Count(), 0);
    // Fills the 100 records exactly; had Clear dropped them, the capacity or the first address
    // could differ.
    for (int i = 0; i < 100; ++i)
        layer.Draw(texture, i, 0);
    EXPECT_EQ(layer.Queue().Capacity(), 100);
    EXPECT_EQ(&layer.Queue()[0], first);
}

TEST(QuadQueueTest, DrawQueuesCornersInOrderWithTheTexturesOwnCoordinates) {
    GLTexture texture(100, 50);
    vxn::Basic2DLayer layer(0, 0, 300, 300);
    layer.Draw(texture, 10, 20); // the image's size, not the 128 by 64 texture
    // The eight numbers are four x, y pairs in corner order, so vertex 2 is (5, 6) and vertex 3 is
    // (7, 8).
    layer.Draw(texture, 1, 2, 3, 4, 5, 6, 7, 8);
    const TexturedQuad& sized = layer.Queue()[0];
    // The 100 by 50 image at (10, 20) reaches to 110 and 70.
    const float corners[4][2] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sized.vertices[k].x, corners[k][0]);
        EXPECT_EQ(sized.vertices[k].y, corners[k][1]);
        EXPECT_EQ(sized.vertices[k].z, 0.0f);
    }
    // The same address, not equal values: the quad borrows the texture's corner array, and
    // ownsCoords is false to mark that. The texture therefore has to outlive the queued quad.
    EXPECT_EQ(sized.coords, texture.corners);
    EXPECT_FALSE(sized.ownsCoords);
    const TexturedQuad& corners8 = layer.Queue()[1];
    EXPECT_EQ(corners8.vertices[2].x, 5.0f);
    EXPECT_EQ(corners8.vertices[3].y, 8.0f);
}

TEST(QuadQueueTest, ColouredQuadsCarryTheirColour) {
    GLTexture texture(8, 8);
    vxn::Colorizable2DLayer layer;
    EXPECT_EQ(layer.color, 0xFFFFFFFFu);
    EXPECT_EQ(layer.width, INT_MAX);
    // The colour is packed as alpha, red, green, blue: 0x80 is 128, 0xFF is 255, 0x40 is 64 and
    // 0x00 is 0, each divided by 255 in the quad.
    layer.Draw(texture, 0, 0, 0x80FF4000u);
    // No colour given: the quad comes out with full green, in line with the layer's white.
    layer.Draw(texture, 0, 0);
    const vxn::ColoredQuad& tinted = layer.Queue()[0];
    EXPECT_FLOAT_EQ(tinted.red, 1.0f);
    EXPECT_FLOAT_EQ(tinted.green, 64.0f / 255);
    EXPECT_FLOAT_EQ(tinted.blue, 0.0f);
    EXPECT_FLOAT_EQ(tinted.alpha, 128.0f / 255);
    EXPECT_EQ(layer.Queue()[1].green, 1.0f);
}

TEST(QuadQueueTest, RawQuadsUsePowerOfTwoCoordinates) {
    // Three bytes a pixel for BGR.
    std::vector<unsigned char> pixels(100 * 50 * 3);
    vxn::Basic2DRawGraphicsLayer layer(680, 500);
    EXPECT_EQ(layer.x, 0);
    EXPECT_EQ(layer.width, 680);
    layer.Draw(pixels.data(), 100, 50, vxn::BGR, 5, 6);
    const vxn::RawQuad& quad = layer.Queue()[0];
    // The queue holds the caller's pointer and no copy, so the pixels must stay alive until the
    // quad has been drawn.
    EXPECT_EQ(quad.pixels, pixels.data());
    EXPECT_EQ(quad.mode, vxn::BGR);
    EXPECT_EQ(quad.vertices[2].x, 105.0f);
    EXPECT_EQ(quad.vertices[2].y, 56.0f);
    // The coordinates are worked out as if the pixels sat in a 128 by 64 texture, the next powers
    // of two above 100 by 50.
    EXPECT_FLOAT_EQ(quad.coords[2].s, 100.0f / 128);
    EXPECT_FLOAT_EQ(quad.coords[2].t, 50.0f / 64);
    EXPECT_EQ(quad.coords[0].s, 0.0f);
    EXPECT_EQ(quad.coords[3].s, 0.0f);
}

TEST(ClipTest, NarrowsToTheIntersectionOrKeepsTheOldClip) {
    struct Case {
        const char* name;
        int clip[4];
        // Wider than int because position plus size can pass INT_MAX, as 10 + INT_MAX does in the
        // last row.
        long long layer[4];
        int expected[4];
    };
    // In "nested" the old clip ends at 180 both ways, so a layer at (110, 120) keeps 70 by 60. In
    // "touching" the layer begins at 180, where the clip ends; the overlap has no width and the
    // old clip stays.
    const Case cases[] = {
        {"inside", {0, 0, 1000, 700}, {100, 100, 80, 80}, {100, 100, 80, 80}},
        {"nested", {100, 100, 80, 80}, {110, 120, 100, 100}, {110, 120, 70, 60}},
        {"outside_keeps_old", {100, 100, 80, 80}, {300, 100, 20, 20}, {100, 100, 80, 80}},
        {"touching_is_empty", {100, 100, 80, 80}, {180, 100, 20, 20}, {100, 100, 80, 80}},
        {"huge_layer", {0, 0, 1000, 700}, {10, 10, INT_MAX, INT_MAX}, {10, 10, 990, 690}},
    };
    for (const Case& c : cases) {
        int x = c.clip[0], y = c.clip[1], w = c.clip[2], h = c.clip[3];
        // Narrow changes the first four arguments in place.
        vxn::LayerDrawScope::Narrow(x, y, w, h, c.layer[0], c.layer[1], c.layer[2], c.layer[3]);
        EXPECT_EQ((std::vector<int>{x, y, w, h}),
                  (std::vector<int>{c.expected[0], c.expected[1], c.expected[2], c.expected[3]}))
            << c.name;
    }
}

TEST(LayerTreeTest, DrawingOrderIsLargestKeyFirstAndLaterAmongEqualKeys) {
    vxn::LayerBase root(0, 0, 100, 100);
    vxn::LayerBase main(0, 0, 1, 1), pointer(0, 0, 1, 1), first5(0, 0, 1, 1), second5(0, 0, 1, 1);
    // Added out of order on purpose. The keys 10, 5, 5, -100 decide the sequence, and the two
    // layers with key 5 keep the order in which they were added.
    root.Add(&pointer, -100);
    root.Add(&main, 10);
    root.Add(&first5, 5);
    root.Add(&second5, 5);
    EXPECT_EQ(main.parent, &root);
    std::vector<vxn::LayerBase*> drawn;
    auto it = root.layers.OrderedLast();
    while (vxn::LayerBase* layer = it.Next())
        drawn.push_back(layer);
    EXPECT_EQ(drawn, (std::vector<vxn::LayerBase*>{&main, &first5, &second5, &pointer}));
}

TEST(LayerTreeTest, DestroyedLayersLeaveTheTree) {
    auto parent = std::make_unique<vxn::LayerBase>(0, 0, 10, 10);
    // Declared outside the parent's lifetime: a parent does not own its children, so destroying it
    // must only clear their parent pointer.
    vxn::LayerBase survivor(0, 0, 1, 1);
    {
        vxn::LayerBase gone(0, 0, 1, 1);
        parent->Add(&gone, 0);
        parent->Add(&survivor, 1);
        EXPECT_EQ(parent->layers.GetCount(), 2);
    }
    EXPECT_EQ(parent->layers.GetCount(), 1);
    parent.reset();
    EXPECT_EQ(survivor.parent, nullptr);
}

// A layer whose drawing destroys another layer (a widget closing a neighbour as it draws).
class DestroyingLayer : public vxn::LayerBase {
public:
    // Holds a reference to the test's own pointer, so the reset in Render empties that pointer
    // too. On a second Render the reset finds it null and does nothing.
    explicit DestroyingLayer(std::unique_ptr<vxn::LayerBase>& victim)
        : LayerBase(0, 0, 1, 1), victim(victim) {}
    void Render() override {
        ++renders;
        victim.reset();
    }
    std::unique_ptr<vxn::LayerBase>& victim;
    int renders = 0;
};

// Counts its own drawing.
class CountingLayer : public vxn::LayerBase {
public:
    CountingLayer() : LayerBase(0, 0, 1, 1) {}
    void Render() override { ++renders; }
    int renders = 0;
};

TEST(LayerTreeTest, SiblingDestroyedWhileTheParentDrawsIsSkippedAndLeavesTheTree) {
    vxn::LayerBase root(0, 0, 100, 100);
    CountingLayer last;
    auto victim = std::make_unique<vxn::LayerBase>(0, 0, 1, 1);
    DestroyingLayer destroyer(victim);
    // Keys fix the drawing order as destroyer (10), victim (5), last (1). The walk loses its next
    // layer under way and still has to reach the last one.
    root.Add(&last, 1);
    root.Add(victim.get(), 5);
    root.Add(&destroyer, 10); // drawn first, then the victim's turn would come
    root.Render();
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(destroyer.renders, 1);
    EXPECT_EQ(last.renders, 1);
    EXPECT_EQ(root.layers.GetCount(), 2);
    // A second pass shows that the list was left in order after the removal.
    root.Render();
    EXPECT_EQ(last.renders, 2);
}

TEST(LayerTreeTest, AddingALayerElsewhereTakesItOutOfItsOldParent) {
    vxn::LayerBase first(0, 0, 10, 10), second(0, 0, 10, 10);
    auto moved = std::make_unique<vxn::LayerBase>(0, 0, 1, 1);
    first.Add(moved.get(), 0);
    // A layer has one parent at a time: this Add also removes it from the first list, so its later
    // destruction concerns only the second.
    second.Add(moved.get(), 0);
    EXPECT_EQ(first.layers.GetCount(), 0);
    EXPECT_EQ(second.layers.GetCount(), 1);
    EXPECT_EQ(moved->parent, &second);
    moved.reset();
    EXPECT_EQ(second.layers.GetCount(), 0);
}

TEST(GraphicTest, TextureImagesForwardAndDoNothingWithoutTexture) {
    vxn::Colorizable2DGraphic image;
    vxn::Colorizable2DLayer layer;
    // Both calls come before SetTexture and must leave the queue empty.
    image.Draw(layer, 0, 0);
    image.DrawTiled(layer, 0, 0, 10, 10);
    EXPECT_EQ(layer.Queue().Count(), 0);
    image.SetTexture(std::make_unique<GLTexture>(16, 16));
    // The cast passes the layer as the general target type, while the two calls below pass the
    // coloured layer itself.
    image.Draw(static_cast<vxn::I2DGraphicsTarget&>(layer), 1, 2);
    image.Draw(layer, 1, 2, 0x80FFFFFFu);
    // A strip 40 wide from an image 16 wide is queued as one quad, not as several copies, hence
    // the count of 3.
    image.DrawHTiled(layer, 0, 0, 40, 10);
    ASSERT_EQ(layer.Queue().Count(), 3);
    EXPECT_EQ(layer.Queue()[0].vertices[2].x, 17.0f);
    EXPECT_FLOAT_EQ(layer.Queue()[1].alpha, 128.0f / 255);
    EXPECT_EQ(layer.Queue()[2].texture, image.Texture());
}

TEST(GraphicTest, RawImagesShareTheirPixelsAndDrawFlipped) {
    vxn::Basic2DRawGraphicsLayer layer(100, 100);
    {
        vxn::Raw2DGraphic image(4, 2, vxn::BGRA);
        // 4 by 2 pixels of four bytes.
        EXPECT_EQ(image.DataSize(), 32u);
        EXPECT_EQ(image.Holders(), 1);
        vxn::Raw2DGraphic copy = image;
        EXPECT_EQ(image.Holders(), 2);
        EXPECT_EQ(copy.Pixels(), image.Pixels());
        image.DrawFlipped(layer, 10, 20);
        image.Draw(layer, 10, 20);
    }
    ASSERT_EQ(layer.Queue().Count(), 2);
    // The 4 by 2 image at (10, 20) spans x 10 to 14 and y 20 to 22. Flipped, vertex 0 lies at y
    // 22; unflipped it lies at y 20.
    const vxn::RawQuad& flipped = layer.Queue()[0];
    // First row at the bottom: bottom-left, bottom-right, top-right, top-left.
    EXPECT_EQ(flipped.vertices[0].y, 22.0f);
    EXPECT_EQ(flipped.vertices[1].x, 14.0f);
    EXPECT_EQ(flipped.vertices[2].y, 20.0f);
    EXPECT_EQ(layer.Queue()[1].vertices[0].y, 20.0f);
}

TEST(GraphicTest, RawImageWithTooLittleDataIsNotQueued) {
    // Ten bytes, where 4 by 4 BGRA pixels need 64. The image is told the true length and queues
    // nothing rather than read past the end.
    std::shared_ptr<unsigned char[]> data(new unsigned char[10]());
    vxn::Raw2DGraphic image(data, 10, 4, 4, vxn::BGRA);
    vxn::Basic2DRawGraphicsLayer layer(100, 100);
    image.Draw(layer, 0, 0);
    EXPECT_EQ(layer.Queue().Count(), 0);
}

} // namespace
