// Guards that make every document generate in bounded time: stem and depth limits, tooth
// cap, bounded spacing walks and values that must never reach the geometry.
#include "LeafGenerator.h"
#include "LeafTestDocuments.h"
#include "Random.h"
#include "StemFields.h"
#include "ValueChecks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

namespace {

// Every outline in the tree is finite and on a sane scale.
bool TreeIsSound(const GeneratedStem& node, int& count) {
    // Counted before the outlines are checked, so the total includes a node that fails. The walk
    // stops there and leaves the rest uncounted.
    ++count;
    for (const graphics::BezierPath* p : {node.blade.get(), node.vein.get()})
        if (p && !PathWithin(*p, 1.0e5f))
            return false;
    for (int i = 0; i < node.children.Count(); ++i)
        if (!TreeIsSound(*node.children.Get(i), count))
            return false;
    return true;
}

// Recounts the tree and holds it against the reported stemCount. A leaf without a root must
// therefore report zero stems.
void ExpectSound(const GeneratedLeaf& leaf) {
    int count = 0;
    if (leaf.root) {
        EXPECT_TRUE(TreeIsSound(*leaf.root, count));
    }
    EXPECT_EQ(count, leaf.stemCount);
}

// Each test starts from a default document, a white target and the same random seed, then spoils
// the document before calling Run.
class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        target.Clear(255);
        Random::SRand(11);
    }
    // Builds a new generator per call but does not reseed, so a second Run in one test would
    // continue the random sequence.
    GeneratedLeaf Run(GenerationLimits limits = {}) {
        LeafGenerator generator(limits);
        return generator.Generate(doc, target);
    }
    LeafDocument doc;
    graphics::DrawingSurface target{680, 500};
};

// A self-referencing default level branches ~14 ways at every depth: only the stem limit
// stops it (set low here; the default takes seconds).
TEST_F(GuardTest, CyclicDocumentStopsAtTheStemLimit) {
    doc.root->AddSubLevel(doc.root);
    GeneratedLeaf leaf = Run(GenerationLimits{.maxStems = 400});
    EXPECT_TRUE(leaf.truncated);
    EXPECT_EQ(leaf.limit, GenerationLimit::Stems);
    EXPECT_STREQ(leaf.LimitName(), "stems");
    EXPECT_EQ(leaf.stemCount, 400);
    ExpectSound(leaf);
}

// A chain: one tip stem per stem with undiminished strength, so only the depth limit ends it.
TEST_F(GuardTest, UndiminishedChainStopsAtTheDepthLimit) {
    StemLevel& root = *doc.root;
    // Bare stems leave only the chain itself to grow. Power 256 is a factor of 256 / 256 = 1, so
    // strength never fades, and the huge spacing rules out sprouts other than the tip.
    root.hasblade = root.hasvein = false;
    root.power = leaftest::Line(256.0f, 256.0f);
    root.stemspacing = leaftest::Line(90000.0f, 90000.0f);
    root.tip = true;
    root.AddSubLevel(&root);
    GeneratedLeaf leaf = Run();
    EXPECT_TRUE(leaf.truncated);
    EXPECT_EQ(leaf.limit, GenerationLimit::Depth);
    // With one stem per depth, the stem count equals the default depth limit.
    EXPECT_EQ(leaf.stemCount, 64);
}

// Once a guard trips nothing more grows: a strengthening cycle ends at its first stray stem
// instead of running on to the stem limit.
TEST_F(GuardTest, TheFirstTrippedGuardEndsGrowth) {
    // A power of 320 multiplies strength by 320 / 256 = 1.25 per generation, so ten generations
    // give about 9.3 times the strength.
    doc.root->power = leaftest::Line(320.0f, 320.0f);
    StemLevel* side = doc.CreateLevel();
    side->power = leaftest::Line(320.0f, 320.0f);
    doc.root->AddSubLevel(side);
    side->AddSubLevel(side);
    GeneratedLeaf leaf = Run();
    EXPECT_TRUE(leaf.truncated);
    EXPECT_EQ(leaf.limit, GenerationLimit::Geometry);
    EXPECT_LT(leaf.stemCount, 1000);
    ExpectSound(leaf);
}

TEST_F(GuardTest, PowerAbove256InACycleEndsWithFiniteGeometry) {
    doc.root->power = leaftest::Line(320.0f, 320.0f);
    doc.root->AddSubLevel(doc.root);
    // The low stem cap keeps the run short. Which guard trips is left open; only truncation, at
    // least one stem and sound outlines are required.
    GeneratedLeaf leaf = Run(GenerationLimits{.maxStems = 300});
    EXPECT_TRUE(leaf.truncated);
    EXPECT_GT(leaf.stemCount, 0);
    ExpectSound(leaf);
}

// One way to spoil the default document, the guard that must report it, and whether a root stem is
// still returned.
struct AbsurdCase {
    const char* name;
    std::function<void(LeafDocument&)> spoil;
    GenerationLimit limit;
    bool rootGrows;
};

class AbsurdValues : public GuardTest, public ::testing::WithParamInterface<AbsurdCase> {};

TEST_P(AbsurdValues, AreStoppedAndReported) {
    GetParam().spoil(doc);
    GeneratedLeaf leaf = Run();
    EXPECT_TRUE(leaf.truncated);
    EXPECT_EQ(leaf.limit, GetParam().limit) << leaf.LimitName();
    // Checked in both directions: values refused before growth must leave no root, while guards
    // that trip later must keep the one already grown.
    EXPECT_EQ(leaf.root != nullptr, GetParam().rootGrows);
    ExpectSound(leaf);
}

// NaN compares false with every number, so a plain "greater than the limit" test would let it
// through.
float Nan() {
    return std::nanf("");
}

INSTANTIATE_TEST_SUITE_P(
    Guards, AbsurdValues,
    ::testing::Values(
        AbsurdCase{"HugeLength", [](LeafDocument& d) { d.root->maxlength = 1e6f; },
                   GenerationLimit::Geometry, false},
        AbsurdCase{"NanLength", [](LeafDocument& d) { d.root->maxlength = Nan(); },
                   GenerationLimit::Values, false},
        AbsurdCase{"NanCurve", [](LeafDocument& d) { d.root->curvature->FirstPoint()->y = Nan(); },
                   GenerationLimit::Values, false},
        AbsurdCase{"InfiniteRange",
                   [](LeafDocument& d) { d.root->shape->LastPoint()->randy = INFINITY; },
                   GenerationLimit::Values, false},
        AbsurdCase{"HugeGroup",
                   [](LeafDocument& d) {
                       // 3e38 is still a finite float, as the largest is about 3.4e38, so
                       // rejecting only NaN and infinity would not catch it.
                       d.root->levelstrengthrandomize = {3e38f, 0, 0, 0};
                   },
                   GenerationLimit::Values, false},
        AbsurdCase{"FlatCurvature",
                   [](LeafDocument& d) {
                       d.root->curvature = leaftest::Line(0, 0);
                       // Scaling both axes by zero leaves a centre line with no length. Its
                       // numbers are finite, so the expected limit is Geometry and not Values.
                       d.root->curvature->Scale(0, 0);
                   },
                   GenerationLimit::Geometry, false},
        AbsurdCase{"StrongStrengthVariation",
                   [](LeafDocument& d) {
                       d.root->levelstrengthrandomize = {0, 1, 1e8f, 1e8f};
                   },
                   GenerationLimit::Strength, false},
        AbsurdCase{"WideBlade",
                   [](LeafDocument& d) {
                       // The same setting as in the case before, but 2e4 instead of 1e8: the
                       // strength guard lets it pass, the root is created, and the size of the
                       // outline trips instead.
                       d.root->levelstrengthrandomize = {0, 1, 2e4f, 2e4f};
                   },
                   GenerationLimit::Geometry, true},
        AbsurdCase{"ManyTeeth",
                   [](LeafDocument& d) {
                       d.root->hasmargin = true;
                       // With the relative mode off, marginrepeat is the tooth count itself, so
                       // 1e9 goes straight to the tooth cap.
                       d.root->relativemarginrepeat = false;
                       d.root->marginrepeat = 1e9f;
                   },
                   GenerationLimit::Teeth, true},
        AbsurdCase{"EndlessOppositeWalk",
                   [](LeafDocument& d) {
                       // Opposite sprouts are spaced up to the parent's veinlength, so this value
                       // sends the walk far past the stem's end until the step limit stops it.
                       d.root->veinlength = 1e9f;
                       StemLevel* side = d.CreateLevel();
                       side->hasblade = side->hasvein = false;
                       d.root->AddSubLevel(side);
                   },
                   GenerationLimit::SpacingSteps, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuardTest, ToothCapStillGrowsTheCappedMargin) {
    doc.root->hasmargin = true;
    doc.root->relativemarginrepeat = false;
    doc.root->marginrepeat = 1e9f;
    doc.root->hasvein = false;
    GeneratedLeaf leaf = Run(GenerationLimits{.maxTeeth = 40});
    ASSERT_TRUE(leaf.root && leaf.root->blade);
    // The cap must shorten the margin, not drop it: with 40 teeth the blade needs more than 2 * 3
    // * 40 = 240 segments.
    EXPECT_GT(leaf.root->blade->SegmentCount(), 2 * 3 * 40);
}

// The guards only act beyond their limits: leaves inside them come out bit for bit the same.
TEST(GenerationGuards, DoNotChangeLeavesWithinThem) {
    // Lifts each limit named here to the top of its type or near it, with the floating-point ones
    // kept finite, so that this run stands for growth without guards.
    GenerationLimits relaxed{.maxStems = INT_MAX,
                             .maxDepth = INT_MAX,
                             .maxTeeth = INT_MAX,
                             .maxSpacingSteps = INT64_MAX,
                             .maxWalkSteps = INT_MAX,
                             .maxStrength = 3e38f,
                             .geometryBound = 3e38f,
                             .maxWalkLength = 1e300,
                             .maxPoints = INT64_MAX};
    for (auto make : {&leaftest::ThreeLevelLeaf, &leaftest::PalmateLeaf}) {
        auto doc = make();
        graphics::DrawingSurface a(680, 500), b(680, 500);
        a.Clear(255);
        b.Clear(255);
        Random::SRand(3);
        GeneratedLeaf guarded = LeafGenerator().Generate(*doc, a);
        // Both runs must start from the same seed, or their random draws would differ and the
        // comparison would say nothing about the guards.
        Random::SRand(3);
        GeneratedLeaf free = LeafGenerator(relaxed).Generate(*doc, b);
        EXPECT_FALSE(guarded.truncated);
        EXPECT_EQ(guarded.stemCount, free.stemCount);
        EXPECT_EQ(leaftest::GeometryHash(guarded), leaftest::GeometryHash(free));
        // The hash covers the returned outlines; comparing pixels also catches a difference in
        // what was drawn on the target.
        EXPECT_EQ(a.pixels, b.pixels);
    }
}

// A NaN in any one field of the tables is caught, whichever row it sits in.
TEST(ValueChecks, EveryCurveFloatAndGroupFieldIsChecked) {
    LeafDocument doc;
    StemLevel& level = *doc.root;
    // The untouched level must pass first, otherwise the failures expected below could come from
    // something other than the planted NaN.
    ASSERT_TRUE(LevelIsSound(level, 1.0e5f));
    for (const CurveField& field : CurveFields()) {
        // Spoils a single random range on the curve's last point, so a check that reads only
        // positions or only the first point would fail here.
        graphics::BezierPoint& end = *(level.*field.member)->LastPoint();
        float kept = end.randx;
        end.randx = Nan();
        EXPECT_FALSE(LevelIsSound(level, 1.0e5f)) << field.key;
        // Restored before the next row, so that each row is tested with just its own field
        // spoiled.
        end.randx = kept;
    }
    for (const ScalarField& field : ScalarFields()) {
        // Fields of other types yield null here and are skipped, as only the float members are
        // given a NaN.
        auto* member = std::get_if<float StemLevel::*>(&field.member);
        if (!member)
            continue;
        float kept = level.**member;
        level.**member = Nan();
        EXPECT_FALSE(LevelIsSound(level, 1.0e5f)) << field.key;
        level.**member = kept;
    }
    for (const GroupField& field : GroupFields()) {
        VariationGroup kept = level.*field.member;
        (level.*field.member).rlbh = Nan();
        EXPECT_FALSE(LevelIsSound(level, 1.0e5f)) << field.key;
        level.*field.member = kept;
    }
    // Passing again shows that every spoiled field was put back, so no earlier NaN could have
    // hidden an unchecked row.
    EXPECT_TRUE(LevelIsSound(level, 1.0e5f));
}

} // namespace
