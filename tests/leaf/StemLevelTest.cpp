// Stem levels and leaf documents: defaults, ids, sub-level references and variation draws.
#include "LeafDocument.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Points of a curve as flat (x, y) pairs: start, then c1, c2, end of each segment.
std::vector<float> Coordinates(const graphics::BezierPath& path) {
    // The result holds 2 + 6n numbers for n segments. A segment's start is left out after the
    // first, since it is the end of the segment before.
    std::vector<float> out{path.FirstPoint()->x, path.FirstPoint()->y};
    for (auto* n = path.segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const graphics::BezierSegment& s = *n->item;
        out.insert(out.end(),
                   {s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.end->x, s.end->y});
    }
    return out;
}

TEST(LeafDocument, StartsWithOneRootLevelNamedStem) {
    LeafDocument doc;
    ASSERT_EQ(doc.LevelCount(), 1);
    ASSERT_NE(doc.root, nullptr);
    EXPECT_EQ(doc.root->id, 0);
    EXPECT_EQ(doc.root->name, "Stem");
    EXPECT_EQ(doc.root->document, &doc);
    EXPECT_EQ(doc.levels.FirstNode()->item, doc.root);
    EXPECT_EQ(doc.CreateLevel()->id, 1);
    EXPECT_EQ(doc.CreateLevel()->id, 2);
    // The root took id 0 and the two calls above took 1 and 2, so the counter stands at the next
    // unused id.
    EXPECT_EQ(doc.nextId, 3);
}

// Removal takes a level out of the document's list and out of id lookup, but a parent's sub-level
// entry keeps pointing at it. The object must therefore outlive its place in the list.
TEST(LeafDocument, RemovedLevelStaysAliveForReferencesToIt) {
    LeafDocument doc;
    StemLevel* side = doc.CreateLevel();
    doc.root->AddSubLevel(side);
    doc.RemoveLevel(side);
    EXPECT_EQ(doc.LevelCount(), 1);
    EXPECT_EQ(doc.FindLevel(side->id), nullptr);
    EXPECT_EQ(doc.root->subLevels.Get(0), side);
    EXPECT_EQ(side->maxlength, 0.2f); // still readable (ASan would flag a freed level)
}

// Eight numbers describe a single cubic; the margin's twenty describe three joined ones. All the
// curves run from x = 0 to 512, the range over which the generator evaluates them. Equality is
// exact, so a changed default shows up even when it is tiny.
TEST(StemLevel, DefaultCurvesAreExactlyAsTabled) {
    LeafDocument doc;
    const StemLevel& l = *doc.root;
    using V = std::vector<float>;
    EXPECT_EQ(Coordinates(*l.curvature), (V{0, 64, 90, 80, 190, 96, 512, 90}));
    EXPECT_EQ(Coordinates(*l.power), (V{0, 0, 120, 150, 300, 100, 512, 0}));
    EXPECT_EQ(Coordinates(*l.shape), (V{0, 0, 120, 40, 300, 60, 512, 0}));
    EXPECT_EQ(Coordinates(*l.thickness), (V{0, 25, 250, 5, 400, 10, 512, 0}));
    EXPECT_EQ(Coordinates(*l.length_power), (V{0, 0, 200, 192, 400, 218, 512, 256}));
    EXPECT_EQ(Coordinates(*l.straighten), (V{0, 102, 100, 102, 412, 102, 512, 102}));
    EXPECT_EQ(Coordinates(*l.margin), (V{0,   128, 256, 128, 260, 128, 260, 128, 300, 158,
                                         340, 178, 360, 178, 500, 128, 512, 128, 512, 128}));
    EXPECT_EQ(Coordinates(*l.marginstrength), (V{0, 0, 120, 150, 300, 100, 512, 0}));
    EXPECT_EQ(Coordinates(*l.stemspacing), (V{0, 32, 200, 40, 400, 50, 512, 64}));
    EXPECT_EQ(Coordinates(*l.angle), (V{0, 180, 200, 180, 400, 180, 512, 175}));
}

TEST(StemLevel, ScalarDefaults) {
    LeafDocument doc;
    const StemLevel& l = *doc.root;
    EXPECT_TRUE(l.hasblade);
    EXPECT_TRUE(l.hasvein);
    EXPECT_FALSE(l.hasmargin);
    EXPECT_TRUE(l.relativemarginrepeat);
    EXPECT_FALSE(l.tip);
    EXPECT_FALSE(l.relativespacing);
    EXPECT_EQ(l.veinlength, 1.0f);
    EXPECT_EQ(l.maxlength, 0.2f);
    EXPECT_EQ(l.marginsizeleafpower, 0.5f);
    EXPECT_EQ(l.marginsizerelation, 3);
    EXPECT_EQ(l.marginrepeat, 5.0f);
    EXPECT_EQ(l.sprout, 1.0f);
    EXPECT_EQ(l.distribution, 0);
    EXPECT_EQ(l.subLevels.Count(), 0);
    EXPECT_EQ(l.target, nullptr);
    EXPECT_EQ(l.anglerandomize.rlbl, -572.9578f);
    EXPECT_EQ(l.anglerandomize.rlbh, 1145.9156f);
    // These three groups share one set of defaults. With rla and rlbc both 0, the range from rlbl
    // to rlbh is stored but not used until a probability is set.
    const VariationGroup* groups[] = {&l.spacingrandomize, &l.lengthrandomize,
                                      &l.marginrepeatrandomize};
    for (const VariationGroup* g : groups) {
        EXPECT_EQ(g->rla, 0.0f);
        EXPECT_EQ(g->rlbc, 0.0f);
        EXPECT_EQ(g->rlbl, -0.1f);
        EXPECT_EQ(g->rlbh, 0.25f);
    }
    EXPECT_EQ(l.levelstrengthrandomize.rlbl, -0.25f);
    EXPECT_EQ(l.levelstrengthrandomize.rlbh, 0.05f);
}

// A zero rla gives an empty range around 0, and a probability of 0 cannot exceed a first draw that
// is itself at least 0. Both random values are still consumed, so enabling a group later does not
// shift the draws that follow it.
TEST(StemLevel, DefaultGroupsDrawZeroAndConsumeTwoValuesEach) {
    LeafDocument doc;
    StemLevel& l = *doc.root;
    Random::SRand(7);
    const VariationGroup* groups[] = {&l.anglerandomize, &l.spacingrandomize, &l.lengthrandomize,
                                      &l.marginrepeatrandomize, &l.levelstrengthrandomize};
    for (const VariationGroup* g : groups) {
        std::uint64_t before = Random::Draws();
        EXPECT_EQ(l.DrawVariation(*g), 0.0f);
        EXPECT_EQ(Random::Draws() - before, 2u);
    }
}

TEST(StemLevel, AlternativeRangeAppliesWhenItsProbabilityExceedsTheFirstDraw) {
    LeafDocument doc;
    StemLevel& l = *doc.root;
    // The order is rla, rlbc, rlbl, rlbh. A probability of 1 exceeds any first draw below 1, and
    // the wide rla of 0.5 would soon give values outside 0.2 to 0.3 if the wrong range were used.
    l.spacingrandomize = {0.5f, 1.0f, 0.2f, 0.3f};
    l.marginrepeatrandomize = {0.0f, 1.0f, -0.1f, 0.25f};
    Random::SRand(99);
    for (int i = 0; i < 2000; ++i) {
        float v = l.DrawVariation(l.spacingrandomize);
        EXPECT_GE(v, 0.2f);
        EXPECT_LE(v, 0.3f);
        float m = l.DrawVariation(l.marginrepeatrandomize); // low end negated: [0.1, 0.25]
        EXPECT_GE(m, 0.1f);
        EXPECT_LE(m, 0.25f);
    }
    // The same numbers in another group keep their sign.
    VariationGroup copy = l.marginrepeatrandomize;
    // The copy is a separate object, so the low end stays at -0.1: the sign change depends on
    // which group is passed, not on its numbers. About 0.1 / 0.35, or 29 percent, of the draws
    // should be negative, which makes 200 tries ample.
    bool sawNegative = false;
    for (int i = 0; i < 200; ++i)
        sawNegative |= l.DrawVariation(copy) < 0.0f;
    EXPECT_TRUE(sawNegative);
}

TEST(StemLevel, VariationFollowsTheTwoDrawsExactly) {
    VariationGroup g{0.5f, 0.5f, 1.0f, 3.0f};
    for (std::uint32_t seed : {1u, 2u, 3u, 40u, 500u}) {
        Random::SRand(seed);
        // The raw values are read in the order the function consumes them: the first picks the
        // range, the second the place within it.
        float r1 = static_cast<float>(Random::Rand()) / 32767.0f;
        float r2 = static_cast<float>(Random::Rand()) / 32767.0f;
        // For a second draw of 0.25 this gives 1.5 from the range 1 to 3, or -0.25 from the range
        // -0.5 to 0.5.
        float expected = g.rlbc > r1 ? 1.0f + 2.0f * r2 : -0.5f + 1.0f * r2;
        // Seeding again rewinds the stream, so the call sees the same two values that were just
        // read by hand.
        Random::SRand(seed);
        EXPECT_EQ(StemLevel::DrawVariation(g, false), expected) << seed;
    }
}

TEST(StemLevel, SubLevelsKeepTheirSlots) {
    LeafDocument doc;
    StemLevel* a = doc.CreateLevel();
    StemLevel* b = doc.CreateLevel();
    StemLevel& root = *doc.root;
    root.AddSubLevel(a);
    root.AddSubLevel(b);
    root.RemoveSubLevel(a);
    // Count covers occupied slots. The removed entry leaves a hole at slot 0 instead of moving b
    // down, and the next addition fills that hole.
    EXPECT_EQ(root.subLevels.Count(), 1);
    EXPECT_EQ(root.subLevels.Slot(0), nullptr);
    EXPECT_EQ(root.subLevels.Slot(1), b);
    root.AddSubLevel(&root); // a level may be its own sub level
    EXPECT_EQ(root.subLevels.Slot(0), &root);
}

TEST(StemLevel, ResolvesPendingIdsInFileOrderBeyondTwenty) {
    LeafDocument doc;
    StemLevel* first = doc.CreateLevel();  // id 1
    StemLevel* second = doc.CreateLevel(); // id 2
    StemLevel* twin = doc.CreateLevel();
    // The level keeps its place in the list, so a lookup of id 1 meets the earlier level before
    // this one.
    twin->id = 1; // duplicate ids: the first in insertion order wins
    StemLevel& root = *doc.root;
    for (int i = 0; i < 30; ++i)
        root.pendingSubLevelIds.push_back(i % 2 ? 2 : 1);
    root.pendingSubLevelIds.push_back(77); // matches no level
    root.ResolveSubLevels();
    // Of the 31 pending ids, 77 is dropped without leaving a gap. The other 30 all produce
    // entries, so the same level may be referenced repeatedly.
    ASSERT_EQ(root.subLevels.Count(), 30);
    EXPECT_TRUE(root.pendingSubLevelIds.empty());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(root.subLevels.Get(i), i % 2 ? second : first) << i;
}

} // namespace
