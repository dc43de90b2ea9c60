// Sub-stem placement, observed through the GrowStem calls it makes: spacing, the shared
// accumulator, sides and flips of each distribution, Circular rings, tips and the cursor.
#include "LeafGenerator.h"
#include "LeafTestDocuments.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A straight main stem 100 px long from (0, 250) on a 500-wide target, sprouting bare
// (bladeless, veinless, short) sub stems; stemspacing 33 gives need = 12.89 px.
class BranchOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        StemLevel& root = *doc.root;
        root.curvature = leaftest::Line(64.0f, 64.0f);
        root.hasblade = false;
        root.hasvein = false;
        root.target = &target;
        generator.SetObserver([this](const StemCall& call) {
            if (call.depth == 2)
                calls.push_back(call);
        });
        Random::SRand(5);
    }
    StemLevel* AddSub(int distribution) {
        StemLevel* sub = doc.CreateLevel();
        sub->distribution = distribution;
        sub->hasblade = false;
        sub->hasvein = false;
        sub->maxlength = 0.01f;
        sub->stemspacing = leaftest::Line(33.0f, 33.0f);
        sub->angle = leaftest::Line(180.0f, 180.0f);
        doc.root->AddSubLevel(sub);
        return sub;
    }
    std::unique_ptr<GeneratedStem> Grow(float strength = 1.0f, bool flip = false) {
        calls.clear();
        return generator.GrowStem(*doc.root, strength, 1.0f, -1.0f, -1.0f, 0.0f, flip);
    }
    std::vector<StemCall> Of(const StemLevel* level) const {
        std::vector<StemCall> out;
        for (const StemCall& c : calls)
            if (c.level == level)
                out.push_back(c);
        return out;
    }
    graphics::DrawingSurface target{500, 500};
    LeafDocument doc;
    LeafGenerator generator;
    std::vector<StemCall> calls;
};

constexpr float Base = 180.0f / 256.0f * 8.0f - 4.0f; // angle curve 180: 1.625 rad

struct DistributionCase {
    const char* name;
    int distribution;
    float first;       // position of the first sprout
    float gap;         // positions between sprouts
    int perSprout;     // stems per sprout
    const char* sides; // flip pattern of the first stems: A keeps the parent's, B mirrors
};

class Distributions : public BranchOutTest,
                      public ::testing::WithParamInterface<DistributionCase> {};

TEST_P(Distributions, SpacingAndSides) {
    const DistributionCase& c = GetParam();
    StemLevel* sub = AddSub(c.distribution);
    auto node = Grow();
    std::vector<StemCall> got = Of(sub);
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(node->children.Count(), static_cast<int>(got.size()));
    EXPECT_NEAR(got[0].position, c.first, 0.0015f);
    EXPECT_NEAR(got[c.perSprout].position - got[0].position, c.gap, 0.0015f);
    for (int i = 0; c.sides[i]; ++i) {
        bool sideA = c.sides[i] == 'A';
        EXPECT_EQ(got[i].flip, !sideA) << i;
        EXPECT_NEAR(got[i].angle, sideA ? Base : -Base, 1e-4f) << i;
        EXPECT_NEAR(got[i].x, got[i].position * 100.0f, 0.5f) << i; // at p, to a chord
        EXPECT_NEAR(got[i].y, 250.0f, 1e-3f) << i;
    }
    for (const StemCall& call : got)
        EXPECT_LT(call.position, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    All, Distributions,
    ::testing::Values(DistributionCase{"Opposite", Opposite, 0.128f, 0.129f, 2, "ABABAB"},
                      DistributionCase{"Free", Free, 0.128f, 0.129f, 1, "AAAAA"},
                      DistributionCase{"Top", Top, 0.064f, 0.065f, 1, "AAAAAA"},
                      DistributionCase{"Bottom", Bottom, 0.064f, 0.065f, 1, "BBBBBB"},
                      DistributionCase{"Alter", Alter, 0.064f, 0.065f, 1, "ABABAB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BranchOutTest, FreeFillsSideATheSideB) {
    StemLevel* sub = AddSub(Free);
    Grow();
    std::vector<StemCall> got = Of(sub);
    std::size_t half = 0;
    while (half < got.size() && !got[half].flip)
        ++half;
    ASSERT_GT(half, 4u);
    ASSERT_GT(got.size(), half + 4);
    for (std::size_t i = half; i < got.size(); ++i)
        EXPECT_TRUE(got[i].flip);
    // The second walk starts with what the first left in the accumulator.
    EXPECT_LT(got[half].position, 0.128f);
}

TEST_F(BranchOutTest, AccumulatorCarriesOverToTheNextSubLevel) {
    StemLevel* first = AddSub(Top);
    StemLevel* second = AddSub(Top);
    Grow();
    std::vector<StemCall> a = Of(first), b = Of(second);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    float left = 1.0f - a.back().position; // walked since the first level's last sprout
    EXPECT_NEAR(b[0].position, 0.064f - left, 0.0025f);
    doc.root->RemoveSubLevel(first);
    Grow();
    EXPECT_NEAR(Of(second)[0].position, 0.064f, 0.0015f);
}

TEST_F(BranchOutTest, RelativeSpacingStretchesWithWeakerParents) {
    StemLevel* sub = AddSub(Top);
    Grow(0.5f);
    std::vector<StemCall> fixed = Of(sub);
    sub->relativespacing = true;
    Grow(0.5f);
    std::vector<StemCall> relative = Of(sub);
    ASSERT_GE(fixed.size(), 3u);
    ASSERT_GE(relative.size(), 3u);
    EXPECT_NEAR(relative[2].position - relative[1].position,
                2.0f * (fixed[2].position - fixed[1].position), 0.002f);
    // Sprout points sit at p x strength along the stem.
    EXPECT_NEAR(fixed[1].x, fixed[1].position * 100.0f * 0.5f, 0.5f);
    // Child strength follows the parent's power curve at the sprout.
    EXPECT_NEAR(fixed[1].strength,
                doc.root->power->EvaluateY(fixed[1].position * 512.0f) / 256.0f * 0.5f, 1e-3f);
}

TEST_F(BranchOutTest, OppositeStaysWithinTheParentsVeinLength) {
    StemLevel* sub = AddSub(Opposite);
    doc.root->veinlength = 0.5f;
    Grow();
    std::vector<StemCall> got = Of(sub);
    ASSERT_GE(got.size(), 4u);
    for (const StemCall& c : got)
        EXPECT_LT(c.position, 0.5f);
    EXPECT_GT(got.back().position, 0.35f);
}

TEST_F(BranchOutTest, AlterCounterRestartsForEachSubLevel) {
    StemLevel* first = AddSub(Alter);
    StemLevel* second = AddSub(Alter);
    Grow(1.0f, true); // flipped parent: side A keeps flip true and turns by -off
    std::vector<StemCall> a = Of(first), b = Of(second);
    ASSERT_GE(a.size() % 2, 1u) << "needs an odd count to show the restart";
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(a[0].flip);
    EXPECT_NEAR(a[0].angle, -Base, 1e-4f);
    EXPECT_TRUE(b[0].flip);
}

TEST_F(BranchOutTest, FlippedParentMirrorsSideAngles) {
    StemLevel* sub = AddSub(Opposite);
    Grow(1.0f, true);
    std::vector<StemCall> got = Of(sub);
    ASSERT_GE(got.size(), 2u);
    EXPECT_TRUE(got[0].flip);
    EXPECT_NEAR(got[0].angle, -Base, 1e-4f);
    EXPECT_FALSE(got[1].flip);
    EXPECT_NEAR(got[1].angle, Base, 1e-4f);
}

TEST_F(BranchOutTest, CircularRingIsEvenAroundOneCentre) {
    StemLevel* sub = AddSub(Circular);
    sub->stemspacing = leaftest::Line(40.0f, 40.0f);
    Grow();
    std::vector<StemCall> got = Of(sub);
    ASSERT_GE(got.size(), 10u);
    float gap = got[1].position - got[0].position;
    EXPECT_GT(gap, 0.0f);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, 100.0f, 0.5f); // centre: L x strength x veinlength x sprout
        EXPECT_NEAR(got[i].y, 250.0f, 1e-3f);
        EXPECT_GE(got[i].position, 0.0f);
        EXPECT_LT(got[i].position, 1.0f);
        if (i > 0) {
            EXPECT_NEAR(got[i].position - got[i - 1].position, gap, 0.004f) << i;
        }
        // off = theta; a negative turn mirrors the child.
        float theta = got[i].position * 6.2831852f - 3.1415926f;
        EXPECT_NEAR(got[i].angle, theta, 1e-4f) << i;
        EXPECT_EQ(got[i].flip, theta < 0.0f) << i;
    }
}

TEST_F(BranchOutTest, TipGrowsEvenWithoutOtherSprouts) {
    struct Case {
        int distribution;
        float position, x, angle;
    } cases[] = {{Top, 1.0f, 50.0f, 0.0f}, {Circular, 0.5f, 50.0f, 0.0f}};
    doc.root->power = leaftest::Line(128.0f, 128.0f); // tips get half the parent's strength
    for (const Case& c : cases) {
        doc.root->subLevels.BeginForward();
        while (StemLevel* old = doc.root->subLevels.NextForward())
            doc.root->RemoveSubLevel(old);
        StemLevel* sub = AddSub(c.distribution);
        sub->stemspacing = leaftest::Line(50000.0f, 50000.0f); // never close enough
        sub->tip = true;
        sub->sprout = 0.5f;
        std::vector<StemCall> got;
        auto node = Grow();
        got = Of(sub);
        ASSERT_EQ(got.size(), 1u) << c.distribution;
        EXPECT_EQ(node->children.Count(), 1);
        EXPECT_EQ(got[0].position, c.position);
        EXPECT_NEAR(got[0].x, c.x, 0.5f);
        EXPECT_NEAR(got[0].strength, 0.5f, 1e-6f);
        EXPECT_NEAR(got[0].angle, c.angle, 1e-4f);
        EXPECT_FALSE(got[0].flip);
    }
}

TEST_F(BranchOutTest, ZeroPowerSproutsNothingButStillDraws) {
    StemLevel* sub = AddSub(Top);
    sub->anglerandomize = {0.2f, 0.0f, 0.0f, 0.0f};
    doc.root->power = leaftest::Line(0.0f, 0.0f);
    std::uint64_t before = Random::Draws();
    auto node = Grow();
    std::vector<StemCall> got = Of(sub);
    ASSERT_GT(got.size(), 5u);
    EXPECT_EQ(node->children.Count(), 0);
    // 45 for the bare main stem (no blade or vein: 13), then the first spacing factor and
    // per sprout an angle draw and a new spacing factor.
    EXPECT_EQ(Random::Draws() - before, 13u + 2u + 4u * got.size());
}

TEST_F(BranchOutTest, SelfReferenceEndsTheOuterSubLevelWalk) {
    StemLevel& root = *doc.root;
    root.power = leaftest::Line(40.0f, 40.0f);         // strength falls to 0.0006 by depth 5
    root.stemspacing = leaftest::Line(128.0f, 128.0f); // two pairs a stem
    root.AddSubLevel(&root);
    StemLevel* other = AddSub(Top);
    int otherAtDepth2 = 0, otherDeeper = 0;
    generator.SetObserver([&](const StemCall& call) {
        if (call.level == other)
            ++(call.depth == 2 ? otherAtDepth2 : otherDeeper);
    });
    Grow();
    EXPECT_EQ(otherAtDepth2, 0); // the nested walk ran the shared cursor past `other`
    EXPECT_GT(otherDeeper, 0);   // stems whose own sub stems are too weak to grow leave the
                                 // cursor alone
}

} // namespace
