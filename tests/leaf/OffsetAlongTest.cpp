// Outline offsetting: sides, coverage, modifiers, alignment and degenerate profiles.
#include "OffsetAlong.h"
#include "LeafTestDocuments.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using graphics::BezierPath;

// The control points sit at thirds of the 100 unit line, so x grows evenly with the curve
// parameter and distance along the guide equals x. Expected ends can then be read off directly,
// such as 50 for half coverage.
std::unique_ptr<BezierPath> StraightGuide() {
    auto guide = std::make_unique<BezierPath>(0.0f, 0.0f);
    guide->AddSegment(100.0f / 3.0f, 0.0f, 200.0f / 3.0f, 0.0f, 100.0f, 0.0f);
    return guide;
}

struct OffsetCase {
    const char* name;
    // Height of a flat profile, which is the offset before side and modifier act on it.
    float profileY;
    int side;
    float coverage;
    // Passes a modifier flat at 128, which counts as 128 / 256 = 0.5, so an offset of 10 becomes
    // 5.
    bool halvingModifier;
    float endX, y; // expected end x and constant y of the outline
};

class OffsetAlongCases : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetAlongCases, StraightGuideGivesStraightOutline) {
    const OffsetCase& c = GetParam();
    auto guide = StraightGuide();
    auto profile = leaftest::Line(c.profileY, c.profileY);
    auto modifier = leaftest::Line(128.0f, 128.0f);
    ASSERT_TRUE(OffsetAlong(*guide, *profile, c.halvingModifier ? modifier.get() : nullptr, 1.0f,
                            c.side, c.coverage));
    // The first sample lands at the first accepted chord of the guide walk, not at 0.
    EXPECT_NEAR(guide->FirstPoint()->x, 0.0f, 1.0f);
    EXPECT_NEAR(guide->LastPoint()->x, c.endX, 1.0f);
    // A cubic whose four points share one y is a level straight line, so checking controls and
    // ends proves the outline flat without sampling it. The outline's first point is neither a
    // control nor an end and is checked after the loop.
    for (auto* n = guide->segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const graphics::BezierSegment& s = *n->item;
        EXPECT_NEAR(s.control1.y, c.y, 1e-3f);
        EXPECT_NEAR(s.control2.y, c.y, 1e-3f);
        EXPECT_NEAR(s.end->y, c.y, 1e-3f);
    }
    EXPECT_NEAR(guide->FirstPoint()->y, c.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, OffsetAlongCases,
    ::testing::Values(OffsetCase{"side0", 10.0f, 0, 1.0f, false, 100.0f, 10.0f},
                      OffsetCase{"side1", 10.0f, 1, 1.0f, false, 100.0f, -10.0f},
                      OffsetCase{"halfCoverage", 10.0f, 0, 0.5f, false, 50.0f, 10.0f},
                      OffsetCase{"modifierHalves", 10.0f, 0, 1.0f, true, 100.0f, 5.0f},
                      OffsetCase{"zeroProfileOnGuide", 0.0f, 0, 1.0f, false, 100.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The call replaces geometry, while colour and width set beforehand must read back exactly.
TEST(OffsetAlong, KeepsTheGuidesOwnStyle) {
    auto guide = StraightGuide();
    guide->strokeColour = 0xff112233u;
    guide->strokeWidth = 3.0f;
    auto profile = leaftest::Line(10.0f, 10.0f);
    ASSERT_TRUE(OffsetAlong(*guide, *profile, nullptr, 1.0f, 0, 1.0f));
    EXPECT_EQ(guide->strokeColour, 0xff112233u);
    EXPECT_EQ(guide->strokeWidth, 3.0f);
}

TEST(OffsetAlong, ProfileGainsAPointPerInteriorGuidePointAndKeepsItsShape) {
    auto guide = StraightGuide();
    // Length comes before each Subdivide so that distances are current when the split position is
    // looked up. Both 25 and 60 lie inside the 100 unit guide, which gives it two interior points.
    guide->Length();
    guide->Subdivide(25.0f);
    guide->Length();
    guide->Subdivide(60.0f);
    auto profile = leaftest::Line(0.0f, 40.0f);
    // Taken before the call, because the profile itself gets split by it. Splitting may add points
    // but must not move the curve, here by more than 0.05.
    float before = profile->EvaluateY(300.0f);
    int points = profile->points.GetCount();
    ASSERT_TRUE(OffsetAlong(*guide, *profile, nullptr, 1.0f, 0, 1.0f));
    EXPECT_GE(profile->points.GetCount(), points + 2);
    EXPECT_NEAR(profile->EvaluateY(300.0f), before, 0.05f);
    EXPECT_EQ(guide->SegmentCount(), profile->SegmentCount()); // one fit per profile segment
}

TEST(OffsetAlong, WidthAndSideTurnAgainstTheGuidesDirection) {
    // A guide running down the image: side 0 lies clockwise, i.e. towards -x.
    auto guide = std::make_unique<BezierPath>(0.0f, 0.0f);
    guide->AddSegment(0.0f, 30.0f, 0.0f, 60.0f, 0.0f, 90.0f);
    auto profile = leaftest::Line(10.0f, 10.0f);
    ASSERT_TRUE(OffsetAlong(*guide, *profile, nullptr, 2.0f, 0, 1.0f));
    // The guide's tangent points towards +y, at 90 degrees, and side 0 adds 90 more, so the offset
    // goes towards -x. Its size is the height 10 times the width 2.
    EXPECT_NEAR(guide->LastPoint()->x, -20.0f, 1e-3f);
    EXPECT_NEAR(guide->LastPoint()->y, 90.0f, 1.0f);
}

// No profile segment yields a curve: the guide keeps what it had.
TEST(OffsetAlong, GuideKeepsItsContentWhenNothingIsProduced) {
    struct Case {
        const char* name;
        std::unique_ptr<BezierPath> profile;
    };
    // Three ways to get no curve: no extent in x, a lone point without a segment, and a NaN height
    // that spoils the samples.
    Case cases[3] = {{"noWidth", std::make_unique<BezierPath>(100.0f, 10.0f)},
                     {"pointProfile", std::make_unique<BezierPath>(0.0f, 5.0f)},
                     {"nanProfile", leaftest::Line(std::nanf(""), 5.0f)}};
    cases[0].profile->AddSegment(100.0f, 20.0f, 100.0f, 30.0f, 100.0f, 40.0f); // vertical
    for (Case& c : cases) {
        auto guide = StraightGuide();
        EXPECT_FALSE(OffsetAlong(*guide, *c.profile, nullptr, 1.0f, 0, 1.0f)) << c.name;
        ASSERT_EQ(guide->SegmentCount(), 1) << c.name;
        // Exact comparison fits here, since a refused call must not rebuild the guide even to
        // nearly the same values.
        EXPECT_EQ(guide->LastPoint()->x, 100.0f) << c.name;
        EXPECT_EQ(guide->FirstPoint()->y, 0.0f) << c.name;
    }
}

// The profile split at every interior guide point as if it were measured anew after each
// split: a long guide (with a point doubled, so two splits fall at one distance) and a profile
// with a segment of length 0 come out bit for bit as that.
TEST(OffsetAlong, SplitsTheProfileAsRemeasuringAfterEachSplitWould) {
    auto guide = std::make_unique<BezierPath>(0.0f, 0.0f);
    for (int i = 0; i < 300; ++i) {
        float x = 3.0f * static_cast<float>(i);
        float y = 7.0f * std::sin(static_cast<float>(i) * 0.3f);
        guide->AddSegment(x + 1.0f, y + 2.0f, x + 2.0f, y - 1.5f, x + 3.0f, y);
        if (i == 150)
            guide->AddSegment(x + 3.0f, y, x + 3.0f, y, x + 3.0f, y);
    }
    auto profile = std::make_unique<BezierPath>(0.0f, 0.0f);
    profile->AddSegment(40.0f, 90.0f, 120.0f, 140.0f, 200.0f, 130.0f);
    profile->AddSegment(200.0f, 130.0f, 200.0f, 130.0f, 200.0f, 130.0f);
    profile->AddSegment(300.0f, 120.0f, 450.0f, 60.0f, 512.0f, 0.0f);

    // Both inputs are cloned before the call, since OffsetAlong changes each of them.
    auto expected = profile->Clone();
    auto measured = guide->Clone();
    float lg = measured->Length();
    float lp = expected->Length();
    auto* last = measured->points.OrderedLastNode();
    // The walk starts after the first point and stops before the last, because the ends of the
    // guide map to the ends of the profile and need no split.
    for (auto* n = measured->points.OrderedFirstNode()->orderedNext; n != last;
         n = n->orderedNext) {
        // Guide distance is converted with the two lengths measured before any split, so lp and lg
        // stay fixed. The Length call after it refreshes the distances that the next split
        // searches.
        expected->Subdivide(n->item->distance * lp / lg);
        expected->Length();
    }

    ASSERT_TRUE(OffsetAlong(*guide, *profile, nullptr, 1.0f, 0, 1.0f));
    // Equal counts are asserted first, as the loop below steps e along without testing it for
    // null.
    ASSERT_EQ(profile->SegmentCount(), expected->SegmentCount());
    auto* e = expected->segments.OrderedFirstNode();
    for (auto* n = profile->segments.OrderedFirstNode(); n; n = n->orderedNext, e = e->orderedNext) {
        const graphics::BezierSegment& a = *n->item;
        const graphics::BezierSegment& b = *e->item;
        // Lengths and distances are compared along with the coordinates, so a faster way of
        // splitting must leave the same measurements behind too.
        const float got[] = {a.start->x, a.start->y, a.control1.x, a.control1.y, a.control2.x,
                             a.control2.y, a.end->x, a.end->y, a.length, a.startDistance,
                             a.end->distance};
        const float want[] = {b.start->x, b.start->y, b.control1.x, b.control1.y, b.control2.x,
                              b.control2.y, b.end->x, b.end->y, b.length, b.startDistance,
                              b.end->distance};
        // Comparing bits is stricter than comparing floats: it tells 0 from -0, and it accepts
        // identical NaNs.
        for (int i = 0; i < 11; ++i)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(want[i]))
                << "value " << i << " of a segment";
    }
}

// The profile is usable here. It is the guide, with all its points at (5, 5) and so of length 0,
// that makes the call refuse.
TEST(OffsetAlong, DegenerateGuideIsLeftAlone) {
    auto guide = std::make_unique<BezierPath>(5.0f, 5.0f);
    guide->AddSegment(5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f);
    auto profile = leaftest::Line(10.0f, 10.0f);
    EXPECT_FALSE(OffsetAlong(*guide, *profile, nullptr, 1.0f, 0, 1.0f));
    EXPECT_EQ(guide->SegmentCount(), 1);
    EXPECT_EQ(guide->LastPoint()->x, 5.0f);
}

TEST(OffsetAlong, SkippedSegmentsLeaveNoGap) {
    // The middle profile segment has zero length in x and y: its samples coincide.
    auto guide = StraightGuide();
    auto profile = std::make_unique<BezierPath>(0.0f, 10.0f);
    profile->AddSegment(80.0f, 10.0f, 170.0f, 10.0f, 256.0f, 10.0f);
    profile->AddSegment(256.0f, 10.0f, 256.0f, 10.0f, 256.0f, 10.0f);
    profile->AddSegment(340.0f, 10.0f, 430.0f, 10.0f, 512.0f, 10.0f);
    ASSERT_TRUE(OffsetAlong(*guide, *profile, nullptr, 1.0f, 0, 1.0f));
    // Three profile segments go in and the middle one gives no curve. The guide has no interior
    // point, so no split adds further segments.
    ASSERT_EQ(guide->SegmentCount(), 2);
    const graphics::BezierSegment* second = guide->LastSegment();
    // Pointers are compared, not coordinates: both curves must share one point object, near x =
    // 50, for the chain to stay connected.
    EXPECT_EQ(second->start, guide->FirstSegment()->end);
    EXPECT_NEAR(second->end->x, 100.0f, 1.0f);
}

} // namespace
