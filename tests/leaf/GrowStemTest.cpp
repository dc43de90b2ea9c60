// Growing single stems: base point, length, blade and vein, strength cut-offs, margin teeth,
// flipping and reproducibility.
#include "LeafGenerator.h"
#include "LeafTestDocuments.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using graphics::BezierPath;

struct Extent {
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
};

Extent PointsExtent(const BezierPath& path) {
    Extent e;
    for (auto* n = path.points.FirstNode(); n; n = n->next) {
        e.minX = std::min(e.minX, n->item->x);
        e.maxX = std::max(e.maxX, n->item->x);
        e.minY = std::min(e.minY, n->item->y);
        e.maxY = std::max(e.maxY, n->item->y);
    }
    return e;
}

class GrowStemTest : public ::testing::Test {
protected:
    void SetUp() override {
        target.Clear(255);
        doc.root->target = &target;
        Random::SRand(2024);
    }
    std::unique_ptr<GeneratedStem> Grow(float a, bool flip = false) {
        return generator.GrowStem(*doc.root, a, 1.0f, -1.0f, -1.0f, 0.0f, flip);
    }
    graphics::DrawingSurface target{680, 500};
    LeafDocument doc;
    LeafGenerator generator;
};

TEST_F(GrowStemTest, RootStartsAtTheLeftMiddleOfTheTarget) {
    auto node = Grow(1.0f);
    ASSERT_TRUE(node && node->blade);
    // The blade's width is 0 at the base, so it starts on the centre line.
    EXPECT_NEAR(node->blade->FirstPoint()->x, 0.0f, 0.5f);
    EXPECT_NEAR(node->blade->FirstPoint()->y, 250.0f, 0.5f);
    EXPECT_EQ(node->blade->fillColour, 0xff208000u);
    EXPECT_EQ(node->blade->strokeWidth, 0.0f);
    ASSERT_TRUE(node->vein);
    EXPECT_EQ(node->vein->fillColour, 0xff104080u);
}

TEST_F(GrowStemTest, DefaultStemIsAFifthOfTheTargetWidthLong) {
    doc.root->straighten = leaftest::Line(204.0f, 204.0f); // k = 1: laid flat after sizing
    auto node = Grow(1.0f);
    ASSERT_TRUE(node && node->blade);
    Extent e = PointsExtent(*node->blade);
    EXPECT_NEAR(e.maxX, 136.0f, 1.5f);
    EXPECT_NEAR(node->blade->LastPoint()->y, 250.0f, 0.5f);
}

TEST_F(GrowStemTest, StemWithoutBladeAndVeinStillGrowsSubStems) {
    doc.root->hasblade = false;
    doc.root->hasvein = false;
    doc.root->AddSubLevel(doc.CreateLevel());
    auto node = Grow(1.0f);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->blade, nullptr);
    EXPECT_EQ(node->vein, nullptr);
    EXPECT_GT(node->children.Count(), 0);
    EXPECT_TRUE(node->children.Get(0)->blade);
}

TEST_F(GrowStemTest, StrengthCutOffs) {
    doc.root->AddSubLevel(doc.CreateLevel());
    std::uint64_t before = Random::Draws();
    EXPECT_EQ(Grow(0.0009f), nullptr);
    EXPECT_EQ(Random::Draws(), before); // refused before any draw
    int calls = 0;
    generator.SetObserver([&](const StemCall&) { ++calls; });
    auto weak = Grow(0.0015f);
    ASSERT_TRUE(weak);
    EXPECT_EQ(weak->children.Count(), 0);
    EXPECT_EQ(calls, 1); // no sub stem was even tried
    EXPECT_FALSE(generator.Truncated());
}

TEST_F(GrowStemTest, DrawsFollowTheDocumentedOrderAndCount) {
    // Strength 2 + seed 1 + centre line 8 + length 2 + blade 16 + vein 16.
    std::uint64_t before = Random::Draws();
    Grow(1.0f);
    EXPECT_EQ(Random::Draws() - before, 45u);
    // The seed is the third value after the start, and the centre line restarts from it.
    Random::SRand(2024);
    Random::Rand();
    Random::Rand();
    int seed = Random::Rand();
    EXPECT_EQ(doc.root->seed, seed);
}

// Margin tooth count, observed through the draws of the two randomized margin profiles
// (2 + 6 per segment each, three segments a tooth) and the repeat variation (2).
TEST_F(GrowStemTest, MarginRepeatDecidesTheNumberOfTeeth) {
    struct Case {
        float repeat;
        int teeth; // 0: margin step skipped after its draws
    } cases[] = {{5.0f, 6}, {2.5f, 4}, {0.0f, 0}, {-3.0f, 0}};
    doc.root->hasvein = false;
    std::uint64_t before = Random::Draws();
    auto plain = Grow(1.0f);
    std::uint64_t plainDraws = Random::Draws() - before;
    for (const Case& c : cases) {
        doc.root->hasmargin = true;
        doc.root->relativemarginrepeat = false;
        doc.root->marginrepeat = c.repeat;
        Random::SRand(2024);
        before = Random::Draws();
        auto node = Grow(1.0f);
        int segments = 3 * std::max(c.teeth, 1);
        EXPECT_EQ(Random::Draws() - before, plainDraws + 2 + 2 * (2 + 6 * segments)) << c.repeat;
        ASSERT_TRUE(node && node->blade);
        if (c.teeth == 0)
            EXPECT_EQ(node->blade->SegmentCount(), plain->blade->SegmentCount()) << c.repeat;
        else
            EXPECT_GT(node->blade->SegmentCount(), plain->blade->SegmentCount()) << c.repeat;
        EXPECT_FALSE(generator.Truncated());
    }
}

TEST_F(GrowStemTest, FlippedStemMirrorsAboutItsBase) {
    auto straight = Grow(1.0f);
    Random::SRand(2024);
    auto flipped = Grow(1.0f, true);
    ASSERT_TRUE(straight && flipped);
    Extent s = PointsExtent(*straight->blade);
    Extent f = PointsExtent(*flipped->blade);
    // The default stem bends towards +y (down); flipped it bends up by the same amount.
    EXPECT_GT(s.maxY - 250.0f, 5.0f);
    EXPECT_NEAR(250.0f - f.minY, s.maxY - 250.0f, 0.01f);
    EXPECT_NEAR(f.maxY - 250.0f, 250.0f - s.minY, 0.01f);
    EXPECT_NEAR(f.maxX, s.maxX, 0.01f);
}

TEST(Generate, SameSeedGivesIdenticalLeaves) {
    auto doc = leaftest::ThreeLevelLeaf();
    graphics::DrawingSurface first(680, 500), second(680, 500);
    first.Clear(255);
    second.Clear(255);
    Random::SRand(77);
    GeneratedLeaf a = Generate(*doc, first);
    Random::SRand(77);
    GeneratedLeaf b = Generate(*doc, second);
    EXPECT_GT(a.stemCount, 20);
    EXPECT_EQ(a.stemCount, b.stemCount);
    EXPECT_EQ(leaftest::GeometryHash(a), leaftest::GeometryHash(b));
    EXPECT_EQ(first.pixels, second.pixels);
    // Without reseeding the sequence goes on and the leaf changes.
    GeneratedLeaf c = Generate(*doc, second);
    EXPECT_NE(leaftest::GeometryHash(a), leaftest::GeometryHash(c));
}

TEST(Generate, DocumentWithoutRootGivesAnEmptyLeaf) {
    LeafDocument doc;
    doc.ClearLevels();
    graphics::DrawingSurface target(680, 500);
    GeneratedLeaf leaf = Generate(doc, target);
    EXPECT_EQ(leaf.root, nullptr);
    EXPECT_EQ(leaf.stemCount, 0);
    EXPECT_FALSE(leaf.truncated);
}

TEST(Generate, StrokesOutlinesIntoTheTarget) {
    LeafDocument doc;
    graphics::DrawingSurface target(680, 500);
    target.Clear(255);
    GeneratedLeaf leaf = Generate(doc, target);
    EXPECT_EQ(doc.root->target, &target);
    int dark = 0;
    for (std::size_t i = 0; i < target.pixels.size(); i += 4)
        dark += target.pixels[i] < 128;
    EXPECT_GT(dark, 200);
    EXPECT_EQ(leaf.stemCount, 1);
}

} // namespace
