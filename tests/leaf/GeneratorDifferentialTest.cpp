// Grows a table of leaf documents with the product generator and with the plain reference
// generator under the same seeds; tree, every outline point, random draws and outline pixels
// must agree exactly.
#include "LeafGenerator.h"
#include "LeafTestDocuments.h"
#include "OffsetAlong.h"
#include "Random.h"
#include "ReferenceGenerator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace {

using graphics::BezierPath;
using graphics::DrawingSurface;
using graphics::Vec2;
using leaftest::Line;

// Compares the bit patterns, not the values: 0.0 and -0.0 count as different, and two NaNs with
// the same bits as equal, both the opposite of what == gives. The copies through memcpy read the
// bits without breaking the aliasing rules.
bool SameBits(float a, float b) {
    std::uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Nine significant digits tell any two different floats apart, and the bits show what the digits
// cannot, such as the payload of a NaN. 1.0f gives "1 (0x3f800000)". The std::hex comes after the
// value and so touches only the bits.
std::string Describe(float v) {
    std::ostringstream out;
    out.precision(9);
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out << v << " (0x" << std::hex << bits << ")";
    return out.str();
}

// First difference between two point lists, or "".
std::string ComparePoints(const std::string& where, const std::vector<Vec2>& expected,
                          const std::vector<Vec2>& actual) {
    // The sizes are settled first, because the loop below indexes both lists by the expected
    // count.
    if (expected.size() != actual.size())
        return where + ": " + std::to_string(expected.size()) + " points expected, " +
               std::to_string(actual.size()) + " found";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Points are walked in path order, x before y, and the first mismatch returns, so the
        // message names where the two paths part rather than a later consequence.
        if (!SameBits(expected[i].x, actual[i].x))
            return where + " point " + std::to_string(i) + " x: expected " +
                   Describe(expected[i].x) + ", found " + Describe(actual[i].x);
        if (!SameBits(expected[i].y, actual[i].y))
            return where + " point " + std::to_string(i) + " y: expected " +
                   Describe(expected[i].y) + ", found " + Describe(actual[i].y);
    }
    // The empty string means "equal" in all these Compare functions; callers either test it with
    // empty() or expect it to equal "".
    return "";
}

// The two sides mark a missing outline differently: the reference with a flag, the product with a
// null pointer. Fill and stroke are checked before the points, so a wrong style is not hidden
// behind a long point comparison.
std::string CompareOutline(const std::string& where, bool expectedPresent,
                           const std::vector<Vec2>& expected, std::uint32_t expectedFill,
                           float expectedStroke, const BezierPath* actual) {
    // Once this passes, both outlines are present or both are absent, so the null test on the
    // product's pointer below covers the reference as well.
    if (expectedPresent != (actual != nullptr))
        return where + (expectedPresent ? " missing" : " unexpected");
    if (!actual)
        return "";
    if (actual->fillColour != expectedFill)
        return where + " fill colour differs";
    if (!SameBits(actual->strokeWidth, expectedStroke))
        return where + " stroke width differs";
    // The product's path is flattened to a plain point list by the reference's own helper, so both
    // lists have the same layout.
    return ComparePoints(where, expected, reference::PathPoints(*actual));
}

// Walks both trees depth first and returns the first difference. The path in the message grows by
// a child index at each step: "root/2/0 vein" is the vein of the first child of the root's third
// child.
std::string CompareTree(const std::string& where, const reference::Stem& expected,
                        const GeneratedStem& actual) {
    if (expected.combined != actual.combined)
        return where + " combined flag differs";
    std::string diff =
        CompareOutline(where + " blade", expected.hasBlade, expected.blade, expected.bladeFill,
                       expected.bladeStrokeWidth, actual.blade.get());
    if (!diff.empty())
        return diff;
    diff = CompareOutline(where + " vein", expected.hasVein, expected.vein, expected.veinFill,
                          expected.veinStrokeWidth, actual.vein.get());
    if (!diff.empty())
        return diff;
    // Must come before the loop: with equal counts, each index taken from the expected list is
    // also valid for the product's list.
    if (static_cast<int>(expected.children.size()) != actual.children.Count())
        return where + ": " + std::to_string(expected.children.size()) + " children expected, " +
               std::to_string(actual.children.Count()) + " found";
    // Children are paired by index, so the order in which sub stems were added has to agree too,
    // not just the set of them.
    for (std::size_t i = 0; i < expected.children.size(); ++i) {
        diff = CompareTree(where + "/" + std::to_string(i), *expected.children[i],
                           *actual.children.Get(static_cast<int>(i)));
        if (!diff.empty())
            return diff;
    }
    return "";
}

// Compares the two logs of GrowStem calls in the order they were made. Levels are compared by
// address, so the caller must first translate the product's levels into those of the reference
// document.
std::string CompareCalls(const std::vector<reference::Call>& expected,
                         const std::vector<StemCall>& actual) {
    // Only the common part is walked here and the counts are compared afterwards. When one
    // generator goes astray at call 5 and so makes more calls in total, the report names call 5,
    // not merely the totals.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        const reference::Call& e = expected[i];
        const StemCall& a = actual[i];
        const char* field = nullptr;
        float ev = 0.0f, av = 0.0f;
        // The chain stops at the first differing field, so one call yields one message even if a
        // wrong strength has also moved its position and angle.
        if (e.level != a.level)
            field = "level";
        else if (!SameBits(e.a, a.strength))
            field = "strength", ev = e.a, av = a.strength;
        else if (!SameBits(e.b, a.position))
            field = "position", ev = e.b, av = a.position;
        else if (!SameBits(e.bx, a.x))
            field = "x", ev = e.bx, av = a.x;
        else if (!SameBits(e.by, a.y))
            field = "y", ev = e.by, av = a.y;
        else if (!SameBits(e.e, a.angle))
            field = "angle", ev = e.e, av = a.angle;
        else if (e.f != a.flip)
            field = "flip";
        // A reference call without a level is printed as "?", so that reporting a null level does
        // not dereference it.
        if (field)
            return "GrowStem call " + std::to_string(i) + " (level " +
                   (e.level ? e.level->name : std::string("?")) + ") " + field + ": expected " +
                   Describe(ev) + ", found " + Describe(av);
    }
    if (expected.size() != actual.size())
        return std::to_string(expected.size()) + " GrowStem calls expected, " +
               std::to_string(actual.size()) + " found";
    return "";
}

// Both surfaces must have the same size, since the second is indexed by the byte count of the
// first; the test makes both 680 by 500.
std::string ComparePixels(const DrawingSurface& expected, const DrawingSurface& actual) {
    std::size_t differing = 0, first = 0;
    // The right side of the && runs only for a differing byte, so the counter rises once per
    // difference and "first" is set only while it is still 0.
    for (std::size_t i = 0; i < expected.pixels.size(); ++i)
        if (expected.pixels[i] != actual.pixels[i] && differing++ == 0)
            first = i;
    if (differing == 0)
        return "";
    // A pixel takes four bytes, so any of its channels leads to the same pixel index.
    std::size_t pixel = first / 4;
    // Rows are counted from the other end of the buffer. On a 680 by 500 surface byte 2724 belongs
    // to pixel 681, which is reported as column 1, row 498.
    int row = expected.height - 1 - static_cast<int>(pixel / expected.width);
    int column = static_cast<int>(pixel % expected.width);
    return std::to_string(differing) + " bytes differ, first at column " + std::to_string(column) +
           ", row " + std::to_string(row);
}

// ---- Documents -------------------------------------------------------------------------

using Builder = std::function<std::unique_ptr<LeafDocument>()>;

// A default root with one sub level, prepared by `setup`.
Builder WithSub(std::function<void(StemLevel& root, StemLevel& sub)> setup) {
    // Each call of the builder makes a new document. The test needs that: it grows one copy with
    // each generator, and growing writes to the levels, for example their seed. The setup is
    // captured by value because it outlives this function's arguments.
    return [setup] {
        auto doc = std::make_unique<LeafDocument>();
        StemLevel* sub = doc->CreateLevel();
        sub->name = "sub";
        sub->maxlength = 0.1f;
        doc->root->AddSubLevel(sub);
        // Runs last, so a case can override the name, length or any default set above.
        setup(*doc->root, *sub);
        return doc;
    };
}

// One table entry for each distribution, with the same angle and spacing variation, so that cases
// built here without the tip differ only in how the sub stems are placed.
Builder Distribution(int distribution, bool tip = false) {
    return WithSub([distribution, tip](StemLevel&, StemLevel& sub) {
        sub.distribution = distribution;
        sub.tip = tip;
        sub.anglerandomize = {0.2f, 0.0f, 0.0f, 0.0f};
        sub.spacingrandomize = {0.1f, 0.3f, -0.1f, 0.25f};
    });
}

// Margins on the root (strength 1) and on a weaker sub level, where size and strength differ.
Builder Margin(int relation, bool relativeRepeat, float leafPower) {
    // Captures by copy: the builder is kept in the case table and runs long after the arguments of
    // Margin are gone.
    return [=] {
        auto doc = std::make_unique<LeafDocument>();
        StemLevel* sub = doc->CreateLevel();
        sub->name = "sub";
        sub->distribution = Top;
        sub->maxlength = 0.1f;
        doc->root->AddSubLevel(sub);
        for (StemLevel* level : {doc->root, sub}) {
            level->hasmargin = true;
            level->marginsizerelation = relation;
            level->relativemarginrepeat = relativeRepeat;
            level->marginsizeleafpower = leafPower;
            level->marginrepeat = 6.0f;
            // Gives the tooth curve itself something to vary, so that randomizing the margin can
            // show in the outline points and not only in the number of draws.
            level->margin->FirstSegment()->control1.randy = 3.0f;
        }
        return doc;
    };
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits and underscores only.
struct DocCase {
    const char* name;
    Builder build;
};

// Built on first use and kept for the whole run. The instantiation below asks for its size while
// static objects are still being initialized; a plain global table in another source file could be
// empty at that moment.
const std::vector<DocCase>& Documents() {
    static const std::vector<DocCase> cases = {
        {"Default", [] { return std::make_unique<LeafDocument>(); }},
        {"Opposite", Distribution(Opposite)},
        {"Alter", Distribution(Alter)},
        {"Circular", Distribution(Circular)},
        {"Free", Distribution(Free)},
        {"Top", Distribution(Top)},
        {"Bottom", Distribution(Bottom)},
        {"FreeTip", Distribution(Free, true)},
        {"CircularTip", Distribution(Circular, true)},
        {"AlterTipShortSprout", WithSub([](StemLevel&, StemLevel& sub) {
             sub.distribution = Alter;
             sub.tip = true;
             sub.sprout = 0.6f;
         })},
        {"OppositeHalfVein", WithSub([](StemLevel& root, StemLevel& sub) {
             root.veinlength = 0.5f;
             sub.distribution = Opposite;
         })},
        {"CircularFlips", WithSub([](StemLevel& root, StemLevel& sub) {
             root.veinlength = 0.7f;
             root.power = Line(180.0f, 120.0f);
             sub.distribution = Circular;
             sub.sprout = 0.8f;
             sub.tip = true;
             sub.stemspacing = Line(50.0f, 30.0f);
             sub.anglerandomize = {0.6f, 0.3f, -1.0f, 0.2f};
         })},
        {"RelativeSpacingTop", WithSub([](StemLevel&, StemLevel& sub) {
             sub.distribution = Top;
             sub.relativespacing = true;
             sub.stemspacing = Line(16.0f, 24.0f);
         })},
        {"RelativeSpacingCircular", WithSub([](StemLevel&, StemLevel& sub) {
             sub.distribution = Circular;
             sub.relativespacing = true;
         })},
        {"MarginNone", Margin(MarginNone, true, 0.5f)},
        {"MarginBladeSize", Margin(MarginBladeSize, false, 0.5f)},
        {"MarginBladeStrength", Margin(MarginBladeStrength, true, 0.8f)},
        {"MarginStrength", Margin(MarginStrength, false, 0.0f)},
        {"VariationGroups", WithSub([](StemLevel& root, StemLevel& sub) {
             // Many variation groups at once on both levels. Both generators take their numbers
             // from one running sequence, so a draw that is added, left out or moved in one of
             // them shifts the values that follow it.
             root.levelstrengthrandomize = {0.1f, 0.4f, -0.25f, 0.05f};
             root.lengthrandomize = {0.1f, 0.5f, -0.1f, 0.25f};
             root.hasmargin = true;
             root.marginrepeatrandomize = {0.05f, 0.5f, -0.1f, 0.25f};
             sub.distribution = Free;
             sub.hasmargin = true;
             sub.marginsizerelation = MarginBladeStrength;
             sub.spacingrandomize = {0.2f, 0.5f, -0.2f, 0.5f};
             sub.anglerandomize = {0.1f, 0.4f, -0.3f, 0.3f};
             sub.levelstrengthrandomize = {0.2f, 0.6f, -0.25f, 0.05f};
             sub.lengthrandomize = {0.0f, 0.7f, -0.2f, 0.2f};
         })},
        {"FlipThroughAngle",
         [] {
             auto doc = std::make_unique<LeafDocument>();
             StemLevel* side = doc->CreateLevel();
             side->name = "side";
             side->distribution = Free;
             side->maxlength = 0.12f;
             // The side stems turn widely and carry twigs of their own, so a difference in how a
             // stem's angle is passed on also reaches the third level.
             side->anglerandomize = {0.5f, 0.5f, -1.5f, 1.5f};
             side->straighten = Line(40.0f, 160.0f);
             StemLevel* twig = doc->CreateLevel();
             twig->name = "twig";
             twig->distribution = Alter;
             twig->maxlength = 0.05f;
             twig->curvature->LastSegment()->control1.randx = 5.0f;
             doc->root->AddSubLevel(side);
             side->AddSubLevel(twig);
             return doc;
         }},
        {"CircularOnWeakParent",
         [] {
             // The ring's centre and spacing depend on a parent strength below 1.
             auto doc = std::make_unique<LeafDocument>();
             StemLevel* side = doc->CreateLevel();
             side->name = "side";
             side->distribution = Alter;
             side->maxlength = 0.15f;
             side->veinlength = 0.8f;
             StemLevel* ring = doc->CreateLevel();
             ring->name = "ring";
             ring->distribution = Circular;
             ring->tip = true;
             ring->sprout = 0.9f;
             ring->relativespacing = true;
             ring->maxlength = 0.04f;
             ring->stemspacing = Line(60.0f, 60.0f);
             ring->anglerandomize = {0.3f, 0.0f, 0.0f, 0.0f};
             doc->root->AddSubLevel(side);
             side->AddSubLevel(ring);
             return doc;
         }},
        {"TwoAlterLevels",
         [] {
             // Shared accumulator, but each level's side counter starts again at side A.
             auto doc = std::make_unique<LeafDocument>();
             // The two levels have the same settings apart from their names, so differences
             // between their stems come from the order of growth and from state carried between
             // the levels.
             for (const char* name : {"first", "second"}) {
                 StemLevel* sub = doc->CreateLevel();
                 sub->name = name;
                 sub->distribution = Alter;
                 sub->maxlength = 0.08f;
                 sub->stemspacing = Line(90.0f, 60.0f);
                 doc->root->AddSubLevel(sub);
             }
             return doc;
         }},
        {"UnknownDistributionTip", WithSub([](StemLevel&, StemLevel& sub) {
             // A value that is none of the named distributions: both generators must treat it
             // alike, with the tip switched on as well.
             sub.distribution = 7;
             sub.tip = true;
         })},
        {"DegreeSizedAngleGroup", WithSub([](StemLevel&, StemLevel& sub) {
             sub.distribution = Free;
             sub.anglerandomize.rlbc = 0.5f; // alternative range -572.96 .. 1145.92 radians
         })},
        {"ThreeLevel", [] { return leaftest::ThreeLevelLeaf(); }},
        {"Palmate", [] { return leaftest::PalmateLeaf(); }},
        {"SelfReference",
         [] {
             auto doc = std::make_unique<LeafDocument>();
             StemLevel& root = *doc->root;
             // A level that contains itself has no natural depth. Little power and wide spacing
             // hold the nesting down, since the test also expects that the leaf was not truncated.
             root.power = Line(30.0f, 20.0f);
             root.stemspacing = Line(128.0f, 128.0f);
             StemLevel* other = doc->CreateLevel();
             other->name = "other";
             other->distribution = Top;
             other->maxlength = 0.05f;
             root.AddSubLevel(&root); // its inner walk ends the outer one
             root.AddSubLevel(other);
             return doc;
         }},
        {"BareStemCombined", WithSub([](StemLevel& root, StemLevel& sub) {
             // The root has neither outline, which takes the comparison through the case where
             // both are absent, while its sub stems must still be grown and compared.
             root.hasblade = false;
             root.hasvein = false;
             root.combined = true;
             sub.distribution = Bottom;
             sub.combined = true;
             sub.hasvein = false;
         })},
        {"RandomCurves", WithSub([](StemLevel& root, StemLevel& sub) {
             // Random offsets on a control point, an end point and a start point, spread over
             // three curves, so that each kind of point is varied somewhere.
             root.curvature->FirstSegment()->control2.randy = 12.0f;
             root.curvature->LastPoint()->randx = 6.0f;
             root.shape->FirstSegment()->control1.randy = 9.0f;
             root.thickness->FirstPoint()->randy = 4.0f;
             sub.distribution = Alter;
             // If one generator began to randomize the angle curve, this offset would make the two
             // sides differ.
             sub.angle->FirstSegment()->control1.randy = 20.0f; // never randomized
         })},
    };
    return cases;
}

// The parameter is an index into Documents() and a seed, which keeps the builder functions out of
// the test parameters.
class GeneratorDifferential : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {};

// Random is one global sequence, so the generators run one after the other, each seeded afresh,
// instead of taking turns. The reference goes first and its results are kept for the comparison at
// the end.
TEST_P(GeneratorDifferential, MatchesReferenceExactly) {
    const DocCase& c = Documents()[std::get<0>(GetParam())];
    const std::uint32_t seed = static_cast<std::uint32_t>(std::get<1>(GetParam()));

    auto refDoc = c.build();
    DrawingSurface refImage(680, 500);
    refImage.Clear(255);
    reference::Generator ref;
    Random::SRand(seed);
    // The draw counter is read after seeding and only the difference is used, so it does not
    // matter what earlier tests left in it or whether seeding resets it.
    std::uint64_t before = Random::Draws();
    std::unique_ptr<reference::Stem> expected = ref.Generate(*refDoc, refImage);
    std::uint64_t refDraws = Random::Draws() - before;

    auto doc = c.build();
    DrawingSurface image(680, 500);
    image.Clear(255);
    LeafGenerator generator;
    std::vector<StemCall> calls;
    // Levels of the two documents correspond by their index in the level list.
    std::vector<StemLevel*> productLevels, refLevels;
    // Both documents come from the same builder, so entry i of one list corresponds to entry i of
    // the other. The pairs are needed because the levels themselves are separate objects.
    for (int i = 0; i < doc->LevelCount(); ++i) {
        productLevels.push_back(doc->levels.GetNode(i)->item);
        refLevels.push_back(refDoc->levels.GetNode(i)->item);
    }
    // Replaces the product's level pointer by its partner, so that CompareCalls can compare
    // addresses. A level found in neither pair keeps its own pointer and then shows up as a
    // difference. The lists are captured by reference and must stay alive while the generator
    // runs.
    generator.SetObserver([&](const StemCall& call) {
        StemCall mapped = call;
        for (std::size_t i = 0; i < productLevels.size(); ++i)
            if (productLevels[i] == call.level)
                mapped.level = refLevels[i];
        calls.push_back(mapped);
    });
    // Seeded after the document is built, as in the reference run, so nothing done while building
    // can shift the sequence.
    Random::SRand(seed);
    before = Random::Draws();
    GeneratedLeaf leaf = generator.Generate(*doc, image);
    std::uint64_t draws = Random::Draws() - before;

    // These two are assertions because CompareTree below dereferences both roots; the checks after
    // them carry on, so one run shows all the kinds of difference.
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(leaf.root, nullptr);
    EXPECT_FALSE(leaf.truncated) << leaf.LimitName();
    EXPECT_EQ(CompareCalls(ref.calls, calls), "");
    EXPECT_EQ(CompareTree("root", *expected, *leaf.root), "");
    // Catches a surplus draw at the very end, which would leave no trace in the tree or in the
    // image.
    EXPECT_EQ(draws, refDraws);
    EXPECT_EQ(ComparePixels(refImage, image), "");
    // The last seed drawn per level is part of the visible state as well.
    for (std::size_t i = 0; i < productLevels.size(); ++i)
        EXPECT_EQ(productLevels[i]->seed, refLevels[i]->seed) << "level " << i;
}

// Runs each document with each of the three seeds, so a branch that depends on chance gets more
// than one opportunity to be taken.
INSTANTIATE_TEST_SUITE_P(Documents, GeneratorDifferential,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Documents().size()),
                                            ::testing::Values(1, 4242, 20240607)),
                         [](const auto& info) {
                             // Gives names such as "Default_seed1" and "Palmate_seed4242", by
                             // which a single combination can be selected.
                             return std::string(Documents()[std::get<0>(info.param)].name) +
                                    "_seed" + std::to_string(std::get<1>(info.param));
                         });

// OffsetAlong alone, so a difference in it is found before it spreads through a whole leaf.
struct OffsetCase {
    const char* name;
    int profile;  // 0 shape, 1 thickness, 2 margin teeth
    int modifier; // 0 none, 1 power, 2 marginstrength
    float width;
    int side;
    float coverage;
};

// Builds the same guide on each call, which matters because OffsetAlong rewrites the path it is
// given. The result is a clone, so it survives the local document it was copied from.
std::unique_ptr<BezierPath> BentGuide() {
    LeafDocument doc;
    auto guide = doc.root->curvature->Clone();
    float lt = guide->Length();
    // The same factor on both axes keeps the shape and brings the length to 136: a curve 272 long
    // would be scaled by 0.5.
    guide->Scale(136.0f / lt, 136.0f / lt);
    guide->Rotate(0.4f, guide->FirstPoint()->x, guide->FirstPoint()->y);
    guide->Translate(10.0f, 200.0f);
    guide->Length();
    guide->Subdivide(40.0f);
    guide->Length();
    guide->Subdivide(90.0f);
    guide->Length();
    return guide;
}

class OffsetDifferential : public ::testing::TestWithParam<OffsetCase> {};

// Guide and profile are made twice, once for each implementation, since both calls may change them
// in place. The modifier is const and shared; it points into the document, which lives to the end
// of the test.
TEST_P(OffsetDifferential, MatchesReferenceExactly) {
    const OffsetCase& c = GetParam();
    LeafDocument doc;
    StemLevel& level = *doc.root;
    auto makeProfile = [&]() -> std::unique_ptr<BezierPath> {
        if (c.profile == 0)
            return level.shape->Clone();
        if (c.profile == 1)
            return level.thickness->Clone();
        // Builds a row of five teeth: the copy moves on by 512 each time and is appended at 512,
        // 1024, 1536 and 2048 behind the original. Scaling x by a quarter then brings the teeth
        // 128 apart and leaves their height alone.
        auto m = level.margin->Clone();
        m->Translate(0.0f, -128.0f);
        auto copy = m->Clone();
        for (int i = 0; i < 4; ++i) {
            copy->Translate(512.0f, 0.0f);
            copy->AppendTo(*m, false);
        }
        m->Scale(0.25f, 1.0f);
        return m;
    };
    // A null modifier is a case of its own here, not an error: the first three cases below pass
    // none.
    const BezierPath* modifier = c.modifier == 1   ? level.power.get()
                                 : c.modifier == 2 ? level.marginstrength.get()
                                                   : nullptr;
    auto refGuide = BentGuide();
    auto refProfile = makeProfile();
    bool refReplaced =
        reference::OffsetAlong(*refGuide, *refProfile, modifier, c.width, c.side, c.coverage);
    auto guide = BentGuide();
    auto profile = makeProfile();
    bool replaced = OffsetAlong(*guide, *profile, modifier, c.width, c.side, c.coverage);
    EXPECT_EQ(replaced, refReplaced);
    EXPECT_EQ(
        ComparePoints("outline", reference::PathPoints(*refGuide), reference::PathPoints(*guide)),
        "");
    // The profile is compared too, since a difference in what is left of it would reach any later
    // use by the caller.
    EXPECT_EQ(ComparePoints("profile", reference::PathPoints(*refProfile),
                            reference::PathPoints(*profile)),
              "");
}

// Between them the cases use all three profiles, both sides, each choice of modifier, and coverage
// both below 1 and exactly 1.
INSTANTIATE_TEST_SUITE_P(Cases, OffsetDifferential,
                         ::testing::Values(OffsetCase{"bladeSide0", 0, 0, 0.5f, 0, 0.9f},
                                           OffsetCase{"bladeSide1", 0, 0, 0.5f, 1, 1.0f},
                                           OffsetCase{"veinShort", 1, 0, 0.2f, 0, 0.6f},
                                           OffsetCase{"teethByPower", 2, 1, 0.7f, 1, 1.0f},
                                           OffsetCase{"teethByStrength", 2, 2, 0.5f, 0, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
