// Cost budgets of a generation: leaves that would walk for minutes end at a named budget with
// the leaf grown so far, while the shipped leaves stay far below and grow exactly as before.
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "LeafTestDocuments.h"
#include "Random.h"
#include "ValueChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace {

const char* const kShippedLeaves[] = {"new.leaf.xml", "examples/branching-twig.xml",
                                      "examples/palmate-lobes.xml", "examples/pinnate-fern.xml",
                                      "examples/willow-twig.xml"};

std::unique_ptr<LeafDocument> Asset(const std::string& name) {
    LeafLoadResult loaded = OpenDocument(std::string(FRONDEL_ASSETS_DIR) + "/" + name, 1);
    EXPECT_TRUE(loaded.document) << name << ": " << loaded.error;
    return std::move(loaded.document);
}

GeneratedLeaf Grow(LeafDocument& doc, std::uint32_t seed, GenerationLimits limits = {}) {
    graphics::DrawingSurface target(680, 500);
    target.Clear(255);
    Random::SRand(seed);
    return LeafGenerator(limits).Generate(doc, target);
}

// Every node counted, every kept outline finite and in range.
int SoundNodes(const GeneratedStem& node) {
    int count = 1;
    for (const graphics::BezierPath* p : {node.blade.get(), node.vein.get()})
        if (p && !PathWithin(*p, 1.0e5f))
            return -1;
    for (int i = 0; i < node.children.Count(); ++i) {
        int inner = SoundNodes(*node.children.Get(i));
        if (inner < 0)
            return -1;
        count += inner;
    }
    return count;
}

// Leaves that ran for minutes before the budgets, made from the shipped ones.
struct SlowLeaf {
    const char* name;
    const char* asset;
    std::function<void(LeafDocument&)> change;
};

StemLevel& Level(LeafDocument& doc, int id) {
    StemLevel* level = doc.FindLevel(id);
    EXPECT_TRUE(level) << "no level " << id;
    return *level;
}

const SlowLeaf kSlowLeaves[] = {
    // A relative tooth count far below 1 stretches each new margin across ever more length.
    {"SelfReferencingLobe", "examples/palmate-lobes.xml",
     [](LeafDocument& doc) {
         StemLevel& lobe = Level(doc, 1);
         lobe.relativemarginrepeat = true;
         lobe.AddSubLevel(&lobe);
     }},
    {"ThousandToothVeinlets", "examples/palmate-lobes.xml",
     [](LeafDocument& doc) {
         StemLevel& vein = Level(doc, 2);
         vein.hasblade = vein.hasmargin = true;
         vein.relativemarginrepeat = false;
         vein.marginrepeat = 1000.0f;
     }},
    {"CyclicSideVeinsWithMargins", "new.leaf.xml",
     [](LeafDocument& doc) {
         StemLevel& side = Level(doc, 1);
         side.hasblade = side.hasmargin = true;
         side.AddSubLevel(&side);
     }},
};

class SlowLeaves : public testing::TestWithParam<SlowLeaf> {};

TEST_P(SlowLeaves, EndAtTheWalkBudgetWithTheLeafSoFar) {
    auto doc = Asset(GetParam().asset);
    ASSERT_TRUE(doc);
    GetParam().change(*doc);
    GenerationLimits limits;
    GeneratedLeaf leaf = Grow(*doc, 1, limits);
    EXPECT_TRUE(leaf.truncated);
    EXPECT_STREQ(leaf.LimitName(), "outline length");
    EXPECT_LE(leaf.walkLength, limits.maxWalkLength);
    EXPECT_GT(leaf.walkLength, 0.9 * limits.maxWalkLength);
    EXPECT_LE(leaf.pointCount, limits.maxPoints);
    ASSERT_TRUE(leaf.root);
    EXPECT_EQ(SoundNodes(*leaf.root), leaf.stemCount);
    EXPECT_GT(leaf.stemCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Budgets, SlowLeaves, testing::ValuesIn(kSlowLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

// The budgets leave room for leaves far richer than the shipped ones.
TEST(ShippedLeaves, UseUnderAHundredthOfEitherBudget) {
    GenerationLimits limits;
    for (const char* name : kShippedLeaves) {
        auto doc = Asset(name);
        ASSERT_TRUE(doc);
        for (std::uint32_t seed : {1u, 2u, 77u, 4000000000u}) {
            GeneratedLeaf leaf = Grow(*doc, seed);
            EXPECT_FALSE(leaf.truncated) << name << " " << leaf.LimitName();
            EXPECT_LT(leaf.walkLength, limits.maxWalkLength / 100) << name << " seed " << seed;
            EXPECT_LT(leaf.pointCount, limits.maxPoints / 100) << name << " seed " << seed;
            EXPECT_GT(leaf.pointCount, leaf.stemCount) << name;
        }
    }
}

// A budget exactly the size of a leaf's work grows it whole and unchanged; any smaller one
// ends it early, naming that budget, without overrunning it.
TEST(Budgets, TripOnlyBeyondTheWorkTheyCount) {
    auto doc = Asset("examples/palmate-lobes.xml");
    ASSERT_TRUE(doc);
    GeneratedLeaf whole = Grow(*doc, 5);
    ASSERT_FALSE(whole.truncated);

    GeneratedLeaf exact =
        Grow(*doc, 5, {.maxWalkLength = whole.walkLength, .maxPoints = whole.pointCount});
    EXPECT_FALSE(exact.truncated) << exact.LimitName();
    EXPECT_EQ(leaftest::GeometryHash(exact), leaftest::GeometryHash(whole));

    struct Case {
        GenerationLimits limits;
        GenerationLimit expected;
    };
    const Case cases[] = {
        {{.maxWalkLength = whole.walkLength / 2}, GenerationLimit::WalkLength},
        {{.maxWalkLength = whole.walkLength - 1}, GenerationLimit::WalkLength},
        {{.maxPoints = whole.pointCount / 3}, GenerationLimit::Points},
        {{.maxPoints = whole.pointCount - 1}, GenerationLimit::Points},
    };
    for (const Case& c : cases) {
        GeneratedLeaf cut = Grow(*doc, 5, c.limits);
        EXPECT_EQ(cut.limit, c.expected) << cut.LimitName();
        EXPECT_LE(cut.walkLength, c.limits.maxWalkLength);
        EXPECT_LE(cut.pointCount, c.limits.maxPoints);
        EXPECT_LE(cut.stemCount, whole.stemCount);
        ASSERT_TRUE(cut.root);
        EXPECT_EQ(SoundNodes(*cut.root), cut.stemCount);
    }
}

// A margin profile that could not fit in the points left is never built: a tooth count under
// the tooth cap but far beyond the points budget ends growth at once.
TEST(Budgets, AMarginTooBigForThePointsLeftIsNotBuilt) {
    LeafDocument doc;
    doc.root->hasmargin = true;
    doc.root->relativemarginrepeat = false;
    doc.root->marginrepeat = 900.0f;
    GeneratedLeaf leaf = Grow(doc, 3, {.maxPoints = 1000});
    EXPECT_EQ(leaf.limit, GenerationLimit::Points);
    EXPECT_EQ(leaf.stemCount, 1);
    EXPECT_EQ(leaf.pointCount, 0);
    ASSERT_TRUE(leaf.root);
    EXPECT_FALSE(leaf.root->blade);
}

// Replaces the curve's segments by n that follow x from 0 to 512, each with its control points
// in x order, around height y0 (a small wave) or, when `zigzag`, between 0 and y0 and back.
void LongCurve(graphics::BezierPath& curve, int n, float y0, bool zigzag = false) {
    curve.ClearToFirstPoint();
    graphics::BezierPoint* first = curve.FirstPoint();
    first->x = 0.0f;
    first->y = zigzag ? 0.0f : y0;
    for (int i = 0; i < n; ++i) {
        float a = 512.0f * static_cast<float>(i) / static_cast<float>(n);
        float b = 512.0f * static_cast<float>(i + 1) / static_cast<float>(n);
        auto height = [&](float x) { return y0 + 2.0f * std::sin(x * (3.0f * 6.2832f / 512.0f)); };
        graphics::BezierPoint c1, c2, end;
        c1.x = a + (b - a) / 3.0f;
        c2.x = a + 2.0f * (b - a) / 3.0f;
        end.x = b;
        if (zigzag) {
            c1.y = c2.y = end.y = i % 2 == 0 ? y0 : 0.0f;
        } else {
            c1.y = height(c1.x);
            c2.y = height(c2.x);
            end.y = height(b);
        }
        c1.randy = c2.randy = end.randy = zigzag ? 1.0f : 0.0f;
        for (graphics::BezierPoint* p : {&c1, &c2, &end}) { // as a leaf file stores them
            p->x = std::round(p->x * 1000.0f) / 1000.0f;
            p->y = std::round(p->y * 100.0f) / 100.0f;
        }
        curve.AddSegment(c1, c2, end);
    }
}

// Building, cloning and forward lookups are linear in a curve's segments: side veins whose
// curves have thousands of segments grow whole, in a fraction of a second, far inside the
// budgets (which once charged every clone a scan per segment and cut such a leaf after a
// few stems).
TEST(Budgets, LongCurvesCheapToGrowAreNotCut) {
    auto doc = Asset("new.leaf.xml");
    ASSERT_TRUE(doc);
    StemLevel& side = Level(*doc, 1);
    LongCurve(*side.thickness, 8000, 12.0f);
    LongCurve(*side.stemspacing, 2000, 40.0f);
    LongCurve(*side.angle, 2000, 180.0f);
    LongCurve(*side.power, 2000, 60.0f);
    GenerationLimits limits;
    GeneratedLeaf leaf = Grow(*doc, 1, limits);
    EXPECT_FALSE(leaf.truncated) << leaf.LimitName();
    EXPECT_GT(leaf.stemCount, 20);
    EXPECT_LT(leaf.walkLength, limits.maxWalkLength / 10);
    ASSERT_TRUE(leaf.root);
    EXPECT_EQ(SoundNodes(*leaf.root), leaf.stemCount);
}

// Each interior point of a vein's centre line splits the blade profile; the splits cost one
// pass over the profile in all, so a side-vein curvature of thousands of segments grows whole
// (it was once charged a re-read of the profile per split and cut after a few stems).
TEST(Budgets, ALongCurvatureSplittingTheProfileIsNotCut) {
    auto doc = Asset("new.leaf.xml");
    ASSERT_TRUE(doc);
    LongCurve(*Level(*doc, 1).curvature, 6000, 100.0f);
    GeneratedLeaf leaf = Grow(*doc, 1);
    EXPECT_FALSE(leaf.truncated) << leaf.LimitName();
    EXPECT_GT(leaf.stemCount, 20);
    ASSERT_TRUE(leaf.root);
    EXPECT_EQ(SoundNodes(*leaf.root), leaf.stemCount);
}

// A blade profile of thousands of tall segments walks far less than the budget, but keeping
// its walks would take gigabytes: it is refused as too long before it is walked.
TEST(Budgets, AProfileTooLongToKeepItsWalksEndsGrowth) {
    auto doc = Asset("new.leaf.xml");
    ASSERT_TRUE(doc);
    StemLevel& root = Level(*doc, 0);
    root.hasmargin = false;
    LongCurve(*root.shape, 4000, 7000.0f, true);
    GeneratedLeaf leaf = Grow(*doc, 1);
    EXPECT_EQ(leaf.limit, GenerationLimit::WalkLength) << leaf.LimitName();
    EXPECT_EQ(leaf.stemCount, 1);
    ASSERT_TRUE(leaf.root);
    EXPECT_FALSE(leaf.root->blade);
}

} // namespace
