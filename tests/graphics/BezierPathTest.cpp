// Tests of the Bezier path model: structure and keys, measuring, sampling, flattening,
// transformations, the editing operations and behaviour on broken coordinates.
#include "BezierPath.h"

#include "Random.h"
#include "ReferencePath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <thread>
#include <vector>

using namespace graphics;

namespace {

// One cubic segment without its start: two control points, then the end. The start is left out
// because it is the end of the segment before, or the first point of the path.
struct Bezier {
    float c1x, c1y, c2x, c2y, ex, ey;
};

// The first point and the segments that follow from it in order. A curve with three segments
// therefore describes four points on the path: the start and three ends.
struct CurveDef {
    float x0, y0;
    std::vector<Bezier> segments;
};

// The ten default parameter curves of a stem level.
const std::vector<CurveDef>& DefaultCurves() {
    // Built once on the first call and then shared by reference. Tests pick entries by position,
    // so the order matters: index 6 is the one curve with three segments, while indexes 0 and 1
    // are single bent segments.
    static const std::vector<CurveDef> curves = {
        {0, 64, {{90, 80, 190, 96, 512, 90}}},
        {0, 0, {{120, 150, 300, 100, 512, 0}}},
        {0, 0, {{120, 40, 300, 60, 512, 0}}},
        {0, 25, {{250, 5, 400, 10, 512, 0}}},
        {0, 0, {{200, 192, 400, 218, 512, 256}}},
        {0, 102, {{100, 102, 412, 102, 512, 102}}},
        {0,
         128,
         {{256, 128, 260, 128, 260, 128},
          {300, 158, 340, 178, 360, 178},
          {500, 128, 512, 128, 512, 128}}},
        {0, 0, {{120, 150, 300, 100, 512, 0}}},
        {0, 32, {{200, 40, 400, 50, 512, 64}}},
        {0, 180, {{200, 180, 400, 180, 512, 175}}},
    };
    return curves;
}

// Segments are appended in definition order, each starting at the last point so far. The overload
// that takes plain numbers leaves the random ranges at zero, so a test that needs ranges sets them
// afterwards.
std::unique_ptr<BezierPath> Build(const CurveDef& def) {
    auto path = std::make_unique<BezierPath>(def.x0, def.y0);
    for (const Bezier& b : def.segments)
        path->AddSegment(b.c1x, b.c1y, b.c2x, b.c2y, b.ex, b.ey);
    return path;
}

// Follows the orderedNext links, which run by key along the path; the plain next links run in
// insertion order, and the two differ after a split. The result is a snapshot of pointers the path
// owns: a later split does not show up in it.
std::vector<BezierSegment*> SegmentsInPathOrder(const BezierPath& path) {
    std::vector<BezierSegment*> out;
    for (auto* n = path.segments.OrderedFirstNode(); n; n = n->orderedNext)
        out.push_back(n->item);
    return out;
}

// Lists the points on the path in key order, which are the first point and the segment ends.
// Control points live inside their segments and do not appear here.
std::vector<BezierPoint*> PointsInPathOrder(const BezierPath& path) {
    std::vector<BezierPoint*> out;
    for (auto* n = path.points.OrderedFirstNode(); n; n = n->orderedNext)
        out.push_back(n->item);
    return out;
}

// The ordered chains run along the path: segment k starts where k-1 ends, and the points
// in key order are exactly the first point followed by the segment ends.
void ExpectChained(const BezierPath& path) {
    std::vector<BezierSegment*> segs = SegmentsInPathOrder(path);
    std::vector<BezierPoint*> pts = PointsInPathOrder(path);
    // The loop below reads pts[k + 1], so the sizes must agree first. On a mismatch the assertion
    // leaves this helper alone; the calling test carries on.
    ASSERT_EQ(pts.size(), segs.size() + 1);
    for (size_t k = 0; k < segs.size(); ++k) {
        EXPECT_EQ(segs[k]->start, pts[k]) << "segment " << k;
        EXPECT_EQ(segs[k]->end, pts[k + 1]) << "segment " << k;
        // The back links must agree as well: a segment's node leads back to that segment, and the
        // segment points at the path and at the path's own polyline rather than at those of a path
        // it was copied from.
        EXPECT_EQ(segs[k]->node->item, segs[k]);
        EXPECT_EQ(segs[k]->path, &path);
        EXPECT_EQ(segs[k]->polyline, &path.polyline);
    }
    for (BezierPoint* p : pts)
        EXPECT_EQ(p->node->item, p);
}

// Straight distance between two points in float, used to bound the gap between neighbouring
// samples of a flattened curve.
float Dist(float ax, float ay, float bx, float by) {
    float dx = ax - bx;
    float dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

// The same curve as the plain reference path, whose walks have no bounds.
reference::ReferencePath ToReference(const BezierPath& path) {
    // Copies the position and the random ranges and nothing measured. A reference path therefore
    // has no lengths until its own Length() runs, and callers must do that before they look up
    // distances in it.
    auto copy = [](const BezierPoint& p) {
        reference::RefPoint r;
        r.x = p.x;
        r.y = p.y;
        r.randx = p.randx;
        r.randy = p.randy;
        return r;
    };
    reference::ReferencePath r(path.FirstPoint()->x, path.FirstPoint()->y);
    // Segments are added in path order, so in the reference copy insertion order and path order
    // are the same even when the source path has been split. Positions in the two ordered lists
    // can then be compared directly.
    for (BezierSegment* s : SegmentsInPathOrder(path))
        r.AddSegment(copy(s->control1), copy(s->control2), copy(*s->end));
    return r;
}

// Scales a draw by 1/32767, so 0 gives 0.0 and 32767 gives 1.0. Each call takes one draw from the
// current random source.
float Unit() {
    return static_cast<float>(Random::Rand()) / 32767.0f;
}

// Ordinary geometry: the default curves as drawn, scaled to canvas size and rotated, plus
// random curves (some nearly cusped) in boxes up to 2000 pixels.
std::vector<std::unique_ptr<BezierPath>> OrdinaryCurves() {
    // Gives 622 paths: ten default curves in two forms each, two hand-picked cusps, and for each
    // of three box sizes a hundred random paths of two segments and a hundred near cusps.
    std::vector<std::unique_ptr<BezierPath>> curves;
    for (const CurveDef& def : DefaultCurves()) {
        curves.push_back(Build(def));
        auto big = Build(def);
        big->Scale(1.3f, -2.1f);
        big->Rotate(0.7f, 100.0f, 50.0f);
        curves.push_back(std::move(big));
    }
    // Found by search among random curves: near cusps that flatten 16 levels deep.
    auto cusp = std::make_unique<BezierPath>(1577.56287f, 1441.93848f);
    cusp->AddSegment(1764.82434f, 191.5952f, 294.320496f, 128.788116f, 321.359894f, 1283.36438f);
    curves.push_back(std::move(cusp));
    auto exact = std::make_unique<BezierPath>(0.0f, 0.0f);
    // An exact cusp: halfway along, the derivative in x is proportional to 600/4 - 600/2 + 600/4 =
    // 0 and in y to 400/4 - 400/4 = 0. The curve stops and turns there, which is hard for anything
    // that steps by distance or angle.
    exact->AddSegment(600.0f, 400.0f, 0.0f, 400.0f, 600.0f, 0.0f);
    curves.push_back(std::move(exact));
    // A fixed seed makes the random part repeat from run to run, so a failure can be reproduced.
    Random::SRand(1234);
    for (float box : {10.0f, 300.0f, 2000.0f}) {
        for (int i = 0; i < 100; ++i) {
            auto p = std::make_unique<BezierPath>(Unit() * box, Unit() * box);
            p->AddSegment(Unit() * box, Unit() * box, Unit() * box, Unit() * box, Unit() * box,
                          Unit() * box);
            p->AddSegment(Unit() * box, Unit() * box, Unit() * box, Unit() * box, Unit() * box,
                          Unit() * box);
            curves.push_back(std::move(p));
            // Nearly cusped: these need the deepest flattening.
            auto c = std::make_unique<BezierPath>(0.0f, 0.0f);
            // In x the controls sit at box and 0 while the ends sit at 0 and box, so the x
            // derivative vanishes halfway. The control heights are at most a hundredth of the box,
            // which leaves just a tiny y derivative there.
            c->AddSegment(box, Unit() * 0.01f * box, 0.0f, Unit() * 0.01f * box, box, 0.0f);
            curves.push_back(std::move(c));
        }
    }
    return curves;
}

} // namespace

// ---- Structure -------------------------------------------------------------------------

TEST(BezierPathStructure, NewPathHasOneKeyZeroPointAndDefaults) {
    BezierPath path(3.0f, 4.0f);
    ASSERT_EQ(path.points.GetCount(), 1);
    EXPECT_EQ(path.SegmentCount(), 0);
    BezierPoint* first = path.FirstPoint();
    EXPECT_EQ(first->x, 3.0f);
    EXPECT_EQ(first->y, 4.0f);
    // The first point has key 0 and appended points count up from 1, so a point inserted later
    // between two others can take a key between theirs.
    EXPECT_EQ(first->node->order, 0.0f);
    EXPECT_EQ(first->node->item, first);
    EXPECT_EQ(path.strokeColour, 0xff000000u);
    EXPECT_EQ(path.fillColour, 0u);
    EXPECT_EQ(path.strokeWidth, 1.0f);
    EXPECT_EQ(path.xScale, 1.0f);
    EXPECT_EQ(path.yScale, 1.0f);
    EXPECT_FALSE(path.showHandles || path.keepXOrder || path.lockEndHeights);
}

TEST(BezierPathStructure, AddSegmentChainsPointsAndCopiesOnlyPositionAndRanges) {
    BezierPath path(0.0f, 0.0f);
    // The braces fill position, selected, distance and then the two random ranges. The selected
    // flag and the distance of 9 are planted here to show that AddSegment does not carry them
    // over.
    BezierPoint c1{1, 2, true, 9.0f, 0.5f, 0.25f};
    BezierPoint c2{3, 4, true, 9.0f, 1.5f, 1.25f};
    BezierPoint end{5, 6, true, 9.0f, 2.5f, 2.25f};
    BezierSegment* a = path.AddSegment(c1, c2, end);
    BezierSegment* b = path.AddSegment(7, 8, 9, 10, 11, 12);

    EXPECT_EQ(a->start, path.FirstPoint());
    EXPECT_EQ(b->start, a->end);
    EXPECT_EQ(path.LastPoint(), b->end);
    // A segment and its end point carry the same key when appended: 1 and 1, then 2 and 2. Splits
    // later break this pairing, so code must not derive one key from the other.
    EXPECT_EQ(a->node->order, 1.0f);
    EXPECT_EQ(b->node->order, 2.0f);
    EXPECT_EQ(a->end->node->order, 1.0f);
    EXPECT_EQ(b->end->node->order, 2.0f);
    // Until Length() has run, a segment holds length 0 and a start distance of -1, which no
    // measured segment can have because distances start at 0.
    EXPECT_EQ(a->length, 0.0f);
    EXPECT_EQ(a->startDistance, -1.0f);
    for (const BezierPoint* p : {&a->control1, &a->control2, a->end})
        EXPECT_FALSE(p->selected);
    EXPECT_EQ(a->control1.randx, 0.5f);
    EXPECT_EQ(a->control2.randy, 1.25f);
    EXPECT_EQ(a->end->randx, 2.5f);
    EXPECT_EQ(a->end->distance, 0.0f);
    // Controls are stored in the segment and are not entered in the point list, so they have no
    // node. Code that follows point->node must not be handed a control.
    EXPECT_EQ(a->control1.node, nullptr);
    EXPECT_EQ(b->control1.randx, 0.0f);
    ExpectChained(path);
}

TEST(BezierPathStructure, CloneCopiesGeometryAndRangesButNotStyle) {
    auto path = Build(DefaultCurves()[6]);
    path->FirstPoint()->randx = 3.0f;
    path->FirstPoint()->randy = 4.0f;
    for (BezierSegment* s : SegmentsInPathOrder(*path)) {
        s->control1.randx = 1.0f;
        s->control2.randy = 2.0f;
        s->end->randx = 5.0f;
        s->end->randy = 6.0f;
    }
    path->Subdivide(100.0f); // insertion order now differs from path order
    path->strokeWidth = 0.0f;
    path->fillColour = 0xff208000u;
    path->keepXOrder = true;

    auto copy = path->Clone();
    // The style values are back at the defaults of a new path: stroke width 1 in place of 0, and
    // no fill. A caller that wants the style in the copy has to set it there.
    EXPECT_EQ(copy->strokeWidth, 1.0f);
    EXPECT_EQ(copy->fillColour, 0u);
    EXPECT_FALSE(copy->keepXOrder);
    EXPECT_EQ(copy->FirstPoint()->randx, 3.0f);
    EXPECT_EQ(copy->FirstPoint()->randy, 4.0f);
    // The copies are different objects, so the segments are matched by their place along the path.
    // The split above makes this a real test: a copy that followed insertion order would come out
    // with its segments in the wrong places.
    std::vector<BezierSegment*> a = SegmentsInPathOrder(*path);
    std::vector<BezierSegment*> b = SegmentsInPathOrder(*copy);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(b[k]->control1.x, a[k]->control1.x);
        EXPECT_EQ(b[k]->control1.randx, a[k]->control1.randx);
        EXPECT_EQ(b[k]->control2.y, a[k]->control2.y);
        EXPECT_EQ(b[k]->control2.randy, a[k]->control2.randy);
        EXPECT_EQ(b[k]->end->x, a[k]->end->x);
        EXPECT_EQ(b[k]->end->randx, a[k]->end->randx);
        EXPECT_EQ(b[k]->end->randy, a[k]->end->randy);
    }
    ExpectChained(*copy);
}

TEST(BezierPathStructure, DestroyedPathStaysSafe) {
    auto path = Build(DefaultCurves()[0]);
    path->Flatten();
    path->Destroy();
    EXPECT_EQ(path->points.GetCount(), 0);
    EXPECT_EQ(path->SegmentCount(), 0);
    EXPECT_TRUE(path->polyline.empty());
    // Without a first point there is nothing to start a segment from, so AddSegment returns null.
    // Code that may meet a destroyed path must check the result before using it.
    EXPECT_EQ(path->AddSegment(1, 1, 2, 2, 3, 3), nullptr);
    EXPECT_EQ(path->HeightExtent(), 0.0f);
    EXPECT_EQ(path->Clone()->SegmentCount(), 0);
    path->Randomize();
    path->FlipVertical();
    path->Destroy(); // twice is harmless, and the destructor runs it once more
}

// Points and segments come from recycled blocks, also when a path made on one thread is
// dropped on another: no live point or segment may ever share its block with another.
TEST(BezierPathStructure, RecycledBlocksNeverServeTwoLiveObjects) {
    std::vector<std::unique_ptr<BezierPath>> made(40);
    std::thread maker([&made] {
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = std::make_unique<BezierPath>(0.0f, static_cast<float>(i));
            for (int k = 0; k < 30; ++k)
                made[i]->AddSegment(1, 1, 2, 2, static_cast<float>(k), static_cast<float>(i));
        }
    });
    // Each thread is joined before the next step touches the vector, so the paths pass from thread
    // to thread without a lock.
    maker.join();
    std::thread dropper([&made] {
        for (std::size_t i = 0; i < made.size(); i += 2)
            made[i].reset(); // their blocks go to this thread's lists
    });
    dropper.join();
    std::vector<std::unique_ptr<BezierPath>> fresh;
    // Forty new paths of the same shape ask for more blocks than the twenty dropped ones gave
    // back, so reused and new blocks are mixed. Their coordinates differ from the surviving paths,
    // which makes an overwrite visible.
    for (int i = 0; i < 40; ++i) {
        fresh.push_back(std::make_unique<BezierPath>(5.0f, 5.0f));
        for (int k = 0; k < 30; ++k)
            fresh.back()->AddSegment(3, 3, 4, 4, 9.0f, 9.0f);
    }
    // The set holds addresses and live counts insertions. With 20 surviving and 40 new paths of 31
    // points and 30 segments each, both must reach 60 * 61 = 3660; an address handed out twice
    // would leave the set smaller.
    std::set<const void*> blocks;
    std::size_t live = 0;
    auto collect = [&](const BezierPath& path) {
        for (const BezierPoint* p : PointsInPathOrder(path))
            blocks.insert(p), ++live;
        for (const BezierSegment* s : SegmentsInPathOrder(path))
            blocks.insert(s), ++live;
    };
    for (std::size_t i = 1; i < made.size(); i += 2) {
        collect(*made[i]);
        EXPECT_EQ(made[i]->LastPoint()->y, static_cast<float>(i)); // untouched by the reuse
        EXPECT_EQ(made[i]->LastPoint()->x, 29.0f);
    }
    for (const auto& path : fresh)
        collect(*path);
    EXPECT_EQ(blocks.size(), live);
}

// A thread that ends leaves its free blocks to the next one that needs some, so threads that
// come and go (a render's workers, run after run) do not each keep blocks of their own.
TEST(BezierPathStructure, EndedThreadsLeaveTheirBlocksToLaterThreads) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build takes points from the heap";
#else
    // The addresses outlive the path and the thread they came from. They are compared as plain
    // values and must not be followed.
    std::set<const void*> left;
    std::thread([&left] {
        BezierPath path(0.0f, 0.0f);
        for (int k = 0; k < 30; ++k)
            path.AddSegment(1, 1, 2, 2, 3, 3);
        for (const BezierPoint* p : PointsInPathOrder(path))
            left.insert(p);
    }).join();
    bool reused = false;
    // The first thread has been joined, so its path is gone and its blocks are free before this
    // one starts. One shared address is enough, since the test asks for reuse and not for a given
    // order of blocks.
    std::thread([&] {
        BezierPath path(0.0f, 0.0f);
        for (int k = 0; k < 30; ++k)
            path.AddSegment(1, 1, 2, 2, 3, 3);
        for (const BezierPoint* p : PointsInPathOrder(path))
            reused = reused || left.count(p) > 0;
    }).join();
    EXPECT_TRUE(reused);
#endif
}

// ---- Measuring -------------------------------------------------------------------------

TEST(BezierPathLength, StraightSegmentAndStoredDistances) {
    BezierPath path(0.0f, 0.0f);
    path.AddSegment(30, 0, 70, 0, 100, 0);
    path.AddSegment(100, 20, 100, 30, 100, 50);
    // Length() fills the stored lengths and distances that the checks and lookups below read. The
    // two straight pieces measure 100 and 50, so the second one starts at distance 100.
    float total = path.Length();
    EXPECT_NEAR(total, 150.0f, 1e-3f);
    std::vector<BezierSegment*> segs = SegmentsInPathOrder(path);
    EXPECT_NEAR(segs[0]->length, 100.0f, 1e-3f);
    EXPECT_EQ(segs[0]->startDistance, 0.0f);
    EXPECT_EQ(segs[1]->startDistance, segs[0]->length);
    EXPECT_EQ(path.FirstPoint()->distance, 0.0f);
    EXPECT_EQ(segs[0]->end->distance, segs[0]->length);
    EXPECT_EQ(segs[1]->end->distance, total);

    EXPECT_EQ(path.SegmentAt(50.0f), segs[0]);
    EXPECT_EQ(path.SegmentAt(120.0f), segs[1]);
    // Distances outside the path are clamped to it: far beyond the end gives the last segment, and
    // a negative distance gives the first.
    EXPECT_EQ(path.SegmentAt(1e6f), segs[1]);
    EXPECT_EQ(path.SegmentAt(-5.0f), segs[0]);
    // Distance 125 is 25 into the second segment, which runs straight down for 50. The tolerance
    // is wide because the lookup stops at an accepted chord of the walk and does not interpolate
    // to the exact distance.
    float t = path.ParameterAt(125.0f);
    EXPECT_NEAR(BezierPath::PointAt(*segs[1], t).y, 25.0f, 0.6f);
}

TEST(BezierPathLength, PathWithoutSegments) {
    BezierPath path(5.0f, 5.0f);
    // A path with one point has no curve to measure, and each query has its own answer for that: 0
    // for lengths and parameters, null for a segment and -1 for a height, even at the x of the
    // point itself.
    EXPECT_EQ(path.Length(), 0.0f);
    EXPECT_EQ(path.SegmentAt(1.0f), nullptr);
    EXPECT_EQ(path.ParameterAt(1.0f), 0.0f);
    EXPECT_EQ(path.EvaluateY(5.0f), -1.0f);
    path.Subdivide(1.0f);
    EXPECT_EQ(path.SegmentCount(), 0);
    path.Flatten();
    EXPECT_TRUE(path.polyline.empty());
    EXPECT_EQ(path.WidthExtent(), 0.0f);
}

// The safety bounds of the walks and of the flattening must not change any ordinary result.
TEST(BezierPathLength, BoundsLeaveOrdinaryCurvesBitIdentical) {
    for (auto& path : OrdinaryCurves()) {
        // The reference is built before anything is measured, so both sides start from the same
        // coordinates. The comparisons are exact on purpose: a bound that cuts in too early would
        // shift the last bits before it shifted anything visible.
        reference::ReferencePath unbounded = ToReference(*path);
        float total = path->Length();
        EXPECT_EQ(total, unbounded.Length());
        std::vector<BezierSegment*> segments = SegmentsInPathOrder(*path);
        for (std::size_t i = 0; i < segments.size(); ++i)
            EXPECT_EQ(segments[i]->length, unbounded.Segment(unbounded.segments.ordered[i]).length);
        // The fractions include 0, a value just short of the end and 1.5, which asks beyond the
        // end, so the limits are compared as well as the middle.
        for (float f : {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 0.999f, 1.5f})
            EXPECT_EQ(path->ParameterAt(total * f), unbounded.ParameterAt(total * f)) << f;
        path->Flatten();
        unbounded.Flatten();
        const std::vector<reference::RefVec>& ref = unbounded.polyline;
        ASSERT_EQ(path->polyline.size(), ref.size());
        for (size_t i = 0; i < ref.size(); ++i) {
            EXPECT_EQ(path->polyline[i].x, ref[i].x);
            EXPECT_EQ(path->polyline[i].y, ref[i].y);
        }
    }
}

// Coordinates from a broken file: every adaptive operation finishes and stays in bounds.
TEST(BezierPathLength, BrokenCoordinatesFinish) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Bezier> cases = {
        {1e30f, 3e29f, -1e30f, 1e30f, 7e29f, 0.0f},
        {1e7f, 3e6f, -1e7f, 1e7f, 7e6f, 0.0f},
        {nan, 1, 2, 3, 4, 5},
        {1, 2, 3, 4, nan, nan},
        {inf, 1, 2, -inf, 4, 5},
        {1, 2, 3, 4, inf, inf},
        {0, 0, 0, 0, 0, 0}, // a segment that is a single point
    };
    for (const Bezier& b : cases) {
        BezierPath path(0.0f, 0.0f);
        path.AddSegment(b.c1x, b.c1y, b.c2x, b.c2y, b.ex, b.ey);
        // An ordinary segment follows the broken one and shares its end point, so a NaN or
        // infinite end also becomes the start of this segment.
        path.AddSegment(10, 10, 20, 20, 30, 30);
        float total = path.Length();
        // The returned values do not matter for such input; the loop checks that the lookup ends,
        // also when the total itself is NaN or infinite.
        for (float d : {0.0f, 1.0f, total / 2.0f, total})
            (void)path.ParameterAt(d);
        path.Subdivide(total / 3.0f);
        path.Flatten();
        // Two segments and at most one split make three, and each may give up to 2^21 + 1 points.
        // The limit is therefore 3 * 2097153 = 6291459 points, however bad the coordinates are.
        EXPECT_LE(path.polyline.size(), 3u * ((1u << 21) + 1u));
    }
    BezierPath point(0.0f, 0.0f);
    point.AddSegment(0, 0, 0, 0, 0, 0);
    point.Flatten();
    EXPECT_EQ(point.polyline.size(), 3u); // start, one midpoint, end
}

// ---- Kept walks and resumed lookups -----------------------------------------------------

namespace {

// Same bits, so that -0 and NaN results count as what they are.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Turns a segment into its place along the path, or -1 if it is not there, as for null. The path
// uses pointers and the reference uses numbers, so the place is what the two can be compared by.
int IndexOf(const BezierPath& path, const BezierSegment* segment) {
    std::vector<BezierSegment*> segs = SegmentsInPathOrder(path);
    for (std::size_t i = 0; i < segs.size(); ++i)
        if (segs[i] == segment)
            return static_cast<int>(i);
    return -1;
}

int IndexOf(const reference::ReferencePath& path, int id) {
    for (std::size_t i = 0; i < path.segments.ordered.size(); ++i)
        if (path.segments.ordered[i] == id)
            return static_cast<int>(i);
    return -1;
}

// Every stored length and a lookup at each distance agree bit for bit with the plain walk.
void ExpectMeasuredAsTheWalk(BezierPath& path, const std::vector<float>& distances) {
    // A new reference is made from the present coordinates on each call, so a walk that the path
    // kept from earlier coordinates shows up as a difference.
    reference::ReferencePath plain = ToReference(path);
    // This line also prepares the lookups: both Length() calls run here, and the distances queried
    // below rely on the lengths they store.
    ASSERT_TRUE(SameBits(path.Length(), plain.Length()));
    std::vector<BezierSegment*> segs = SegmentsInPathOrder(path);
    for (std::size_t i = 0; i < segs.size(); ++i)
        EXPECT_TRUE(SameBits(segs[i]->length, plain.Segment(plain.segments.ordered[i]).length))
            << "segment " << i;
    for (float d : distances) {
        EXPECT_EQ(IndexOf(path, path.SegmentAt(d)), IndexOf(plain, plain.SegmentAt(d))) << d;
        EXPECT_TRUE(SameBits(path.ParameterAt(d), plain.ParameterAt(d))) << d;
    }
}

// Distances at and right beside accepted chord sums of the first segment's walk (the first,
// the last and some between), where a lookup must pick the first sum that exceeds the distance.
std::vector<float> AtTheSums(const BezierPath& path) {
    std::vector<float> out;
    const BezierSegment* first = path.FirstSegment();
    // The walk exists once the path has been measured. Without one the list stays empty and the
    // caller compares just the lengths, so Length() has to come first.
    if (!first || !first->walk || first->walk->steps.empty())
        return out;
    const std::vector<ArcTable::Step>& steps = first->walk->steps;
    for (std::size_t k = 0; k <= 8; ++k) {
        // Picks nine places spread evenly from the first step to the last. With 17 steps these are
        // 0, 2, 4 up to 16; with 3 steps they are 0, 0, 0, 0, 1, 1, 1, 1, 2, so short walks repeat
        // entries but never run past the end.
        float sum = steps[k * (steps.size() - 1) / 8].sum;
        // The neighbouring floats on either side catch a comparison that is off by "equal": just
        // below a sum that step is still the answer, while at the sum itself the lookup has to go
        // on to a later one.
        for (float d : {sum, std::nextafter(sum, -1.0f), std::nextafter(sum, 1e9f)})
            out.push_back(d);
    }
    return out;
}

} // namespace

TEST(BezierPathWalks, LookupsAtChordSumsEqualTheWalk) {
    for (auto& path : OrdinaryCurves()) {
        path->Length();
        ExpectMeasuredAsTheWalk(*path, AtTheSums(*path));
    }
}

// A walk is kept for the eight coordinates it was made on: changing any one of them, also
// through the point a segment shares with its neighbour, or only its sign bit, walks again.
TEST(BezierPathWalks, ChangingAnyCoordinateWalksAgain) {
    // Cases 0 to 7 change one coordinate of the first segment each. Case 8 turns the last point's
    // y from 0 to -0, which compare equal as numbers, so a check by value would wrongly keep the
    // old walk.
    for (int which = 0; which < 9; ++which) {
        // The path is built anew for each case, so a walk made again for one coordinate cannot
        // hide that another is not being checked.
        BezierPath path(0.0f, 0.0f);
        path.AddSegment(30, 40, 60, -20, 100, 10);
        path.AddSegment(130, 40, 160, 50, 200, 0);
        path.Length();
        BezierSegment& s = *path.FirstSegment();
        float* coordinates[9] = {&s.start->x,    &s.start->y,    &s.control1.x,
                                 &s.control1.y, &s.control2.x, &s.control2.y,
                                 &s.end->x,     &s.end->y,      &path.LastPoint()->y};
        *coordinates[which] = which == 8 ? -0.0f : *coordinates[which] + 7.5f;
        ExpectMeasuredAsTheWalk(path, {0.0f, 20.0f, 90.0f, 130.0f, 170.0f, 400.0f});
    }
}

TEST(BezierPathWalks, ClonesShareTheWalkUntilEitherChanges) {
    auto path = Build(DefaultCurves()[6]);
    path->Scale(1.7f, 2.3f);
    float total = path->Length();
    auto clone = path->Clone();
    std::vector<BezierSegment*> original = SegmentsInPathOrder(*path);
    std::vector<BezierSegment*> copied = SegmentsInPathOrder(*clone);
    ASSERT_EQ(copied.size(), original.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        ASSERT_TRUE(copied[i]->walk);
        // The same walk object is expected and not just an equal one: a clone has the same
        // coordinates, so measuring it again would be wasted work.
        EXPECT_EQ(copied[i]->walk, original[i]->walk);
        EXPECT_TRUE(copied[i]->walk->WalkedOn(*copied[i]));
    }
    const std::vector<float> distances = {0.0f, total / 7.0f, total / 2.0f, total, total + 1.0f};
    ExpectMeasuredAsTheWalk(*clone, distances);
    // Half a unit in x leaves the shape alone but changes the stored coordinates, so the clone
    // must make walks of its own. The shared ones must not be altered in place, because the
    // original still uses them.
    clone->Translate(0.5f, 0.0f);
    ExpectMeasuredAsTheWalk(*clone, distances);
    EXPECT_NE(SegmentsInPathOrder(*clone)[0]->walk, original[0]->walk);
    ExpectMeasuredAsTheWalk(*path, distances); // the original's walks still hold
}

// SegmentAt, ParameterAt and EvaluateY resume from the segment found last; every answer must
// be the one a search from the first segment gives, forwards, backwards (just over one or
// two segments, too), at the exact boundaries, on x that runs back, and after the path changes.
TEST(BezierPathWalks, ResumedLookupsEqualTheSearchFromTheStart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    BezierPath path(0.0f, 10.0f);
    path.AddSegment(20, 30, 40, 0, 100, 20);
    path.AddSegment(100, 20, 100, 20, 100, 20); // no length, no x span
    path.AddSegment(120, 80, 150, 90, 180, 40);
    path.AddSegment(160, 40, 140, 30, 120, 60); // x runs back over the previous span
    path.AddSegment(200, 40, 250, 30, 300, 0);
    BezierPath other(0.0f, 0.0f); // interleaved: lookups on a second path in between
    other.AddSegment(10, 50, 60, 50, 90, 0);
    other.AddSegment(110, 20, 150, 20, 190, 10);
    float total = path.Length();
    other.Length();
    // The list jumps about on purpose, since each lookup starts from where the one before ended.
    // NaN and the infinities stand between ordinary values to show that they do not leave the
    // position in a state that spoils the next answer.
    std::vector<float> distances = {0.0f, 5.0f, 50.0f, 50.0f, 120.0f, 30.0f, 200.0f, -3.0f,
                                    total, total + 5.0f, 10.0f, nan, 60.0f, inf, -inf, 70.0f};
    std::vector<float> xs = {0.0f, 40.0f, 100.0f, 100.0f, 130.0f, 100.0f, 130.0f, 125.0f, 180.0f,
                             150.0f, 120.0f,
                             250.0f, 180.0f, 300.0f, 310.0f, 110.0f, nan, 200.0f, -1.0f, 190.0f};
    for (BezierSegment* s : SegmentsInPathOrder(path)) {
        distances.push_back(s->startDistance); // exact boundaries
        distances.push_back(s->startDistance + s->length);
        xs.push_back(s->start->x);
        xs.push_back(s->end->x);
    }
    float previousStart = 0.0f;
    for (BezierSegment* s : SegmentsInPathOrder(path)) { // forward, then back over one or two
        distances.push_back(s->startDistance + s->length / 2.0f);
        // The float just below a segment's start belongs to the part before it, so the lookup has
        // to step back from the position it has just reached.
        distances.push_back(std::nextafter(s->startDistance, -inf));
        distances.push_back(s->startDistance + s->length);
        distances.push_back(std::nextafter(previousStart, -inf));
        previousStart = s->startDistance;
    }
    // Heights are checked apart from distances because EvaluateY reads coordinates alone. It can
    // be tested right after a move, while the distance lookups first need a new Length().
    auto checkX = [&](const char* when) {
        reference::ReferencePath plain = ToReference(path);
        reference::ReferencePath plainOther = ToReference(other);
        for (float x : xs) {
            EXPECT_TRUE(SameBits(path.EvaluateY(x), plain.EvaluateY(x))) << when << " x " << x;
            EXPECT_TRUE(SameBits(other.EvaluateY(x), plainOther.EvaluateY(x))) << when << " " << x;
        }
    };
    auto check = [&](const char* when) {
        reference::ReferencePath plain = ToReference(path);
        plain.Length();
        reference::ReferencePath plainOther = ToReference(other);
        plainOther.Length();
        for (float d : distances) {
            EXPECT_EQ(IndexOf(path, path.SegmentAt(d)), IndexOf(plain, plain.SegmentAt(d)))
                << when << " d " << d;
            EXPECT_TRUE(SameBits(path.ParameterAt(d), plain.ParameterAt(d))) << when << " " << d;
            // The second path is queried between two lookups on the first, so a resume position
            // shared between paths would give wrong answers here.
            EXPECT_TRUE(SameBits(other.ParameterAt(d / 2.0f), plainOther.ParameterAt(d / 2.0f)));
        }
        checkX(when);
    };
    check("first");
    check("again"); // the cursors now stand where the last queries left them
    // Leaves the position on the fifth segment. After the shift the third spans 140 to 220 and the
    // fifth 160 to 340, so both contain 200, and resuming where the last query ended would pick
    // the later one.
    path.EvaluateY(250.0f);
    path.Translate(40.0f, 3.0f); // x = 200 now lies in the third segment, before the fifth
    EXPECT_TRUE(SameBits(path.EvaluateY(200.0f), ToReference(path).EvaluateY(200.0f)));
    checkX("translated");
    path.Length();
    check("translated and measured");
    // The first span grows over the later ones: only a search from the start finds it.
    path.FirstSegment()->end->x = 260.0f;
    // The coordinate was written straight into the point, past the operations of the path, so the
    // change is reported with Changed() before the path is measured and searched again.
    path.Changed();
    path.Length();
    check("moved by hand");
    path.Subdivide(total / 3.0f);
    path.Length();
    check("subdivided");
}

// WidthExtent skips segments whose flattened points cannot reach the ends; the result must be
// max - min over the whole flattened polyline bit for bit, and the polyline stays untouched.
TEST(BezierPathWalks, WidthExtentEqualsTheFlattenedRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::unique_ptr<BezierPath>> paths;
    auto teeth = std::make_unique<BezierPath>(0.0f, 128.0f); // a margin row: interiors inside
    for (int i = 0; i < 6; ++i) {
        float x = 512.0f * static_cast<float>(i);
        teeth->AddSegment(x + 256, 128, x + 260, 128, x + 260, 128);
        teeth->AddSegment(x + 300, 158, x + 340, 178, x + 360, 178);
        teeth->AddSegment(x + 500, 128, x + 512, 128, x + 512, 128);
    }
    teeth->Scale(1.0f / 5.7f, 1.0f);
    paths.push_back(teeth->Clone());
    // The clone above was taken first, so the list holds the same row once plain and once
    // mirrored.
    teeth->xScale = -3.0f; // mirrored: the ends swap
    paths.push_back(std::move(teeth));
    auto overshoot = std::make_unique<BezierPath>(0.0f, 0.0f); // controls beyond the ends
    overshoot->AddSegment(-50, 10, 40, 10, 20, 0);
    overshoot->AddSegment(30, 5, 90, -5, 100, 0);
    overshoot->AddSegment(110, 5, 150, 5, 60, 0);
    paths.push_back(std::move(overshoot));
    auto zeros = std::make_unique<BezierPath>(-0.0f, 0.0f); // only signed zeros in x
    zeros->AddSegment(0, 1, -0.0f, 2, 0, 3);
    zeros->AddSegment(-0.0f, 4, 0, 5, -0.0f, 6);
    paths.push_back(std::move(zeros));
    auto broken = std::make_unique<BezierPath>(0.0f, 0.0f);
    broken->AddSegment(10, 10, 20, 10, 30, 0);
    broken->AddSegment(nan, 10, 50, 10, 60, 0);
    broken->AddSegment(70, 10, 80, 10, 1e38f, 0);
    paths.push_back(std::move(broken));
    auto gap = std::make_unique<BezierPath>(0.0f, 0.0f); // a NaN end, then a finite one
    gap->AddSegment(10, 10, 20, 10, nan, 0);
    gap->AddSegment(40, 10, 50, 10, 200, 0);
    paths.push_back(std::move(gap));
    for (auto& ordinary : OrdinaryCurves())
        paths.push_back(std::move(ordinary));
    for (auto& path : paths) {
        auto flat = path->Clone();
        // Clone() leaves the x scale at 1, so it is copied by hand; without this the mirrored row
        // would be compared with an unmirrored one. The y scale has no effect on the width.
        flat->xScale = path->xScale;
        flat->Flatten();
        float lo = flat->polyline.front().x;
        float hi = lo;
        for (const Vec2& p : flat->polyline) {
            // A NaN x fails both comparisons and is passed over, so the range comes from the
            // finite points as long as the first one is finite. WidthExtent has to treat such
            // points in the same way.
            if (p.x < lo)
                lo = p.x;
            if (p.x > hi)
                hi = p.x;
        }
        // Three marker points stand in for an earlier flattening. They would be replaced if
        // WidthExtent used the path's own polyline as working space.
        path->polyline.assign(3, Vec2{7.0f, 7.0f});
        for (int twice = 0; twice < 2; ++twice) // the second time from the recent spans
            EXPECT_TRUE(SameBits(path->WidthExtent(), hi - lo)) << path->WidthExtent();
        EXPECT_EQ(path->polyline.size(), 3u);
    }
}

// ---- Sampling --------------------------------------------------------------------------

TEST(BezierPathSampling, PointAtEndsAndMiddle) {
    BezierPath path(0.0f, 0.0f);
    BezierSegment* s = path.AddSegment(0, 100, 100, 100, 100, 0);
    Vec2 a = BezierPath::PointAt(*s, 0.0f);
    Vec2 b = BezierPath::PointAt(*s, 1.0f);
    // At one half the four points weigh 1/8, 3/8, 3/8 and 1/8. That gives x = 37.5 + 12.5 = 50 and
    // y = 37.5 + 37.5 = 75.
    Vec2 m = BezierPath::PointAt(*s, 0.5f);
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_EQ(a.y, 0.0f);
    EXPECT_EQ(b.x, 100.0f);
    EXPECT_EQ(b.y, 0.0f);
    EXPECT_FLOAT_EQ(m.x, 50.0f);
    EXPECT_FLOAT_EQ(m.y, 75.0f);
}

TEST(BezierPathSampling, TangentAngleCoversAllDirections) {
    struct Case {
        Bezier b;
        float t, lo, hi;
    };
    // The angles run from -pi/2 to 3pi/2 and not from -pi to pi. Straight up is -pi/2, and a
    // leftward tangent lies around pi, so a curve that heads left does not sit on the jump between
    // pi and -pi.
    const std::vector<Case> cases = {
        {{30, 0, 70, 0, 100, 0}, 0.5f, -0.01f, 0.01f},                    // to the right
        {{-30, 0, -70, 0, -100, 0}, 0.5f, kPi - 0.01f, kPi + 0.01f},      // to the left
        {{-30, 10, -70, -10, -100, 0}, 0.2f, kPi / 2, 3 * kPi / 2},       // leftwards, bent
        {{0, 30, 0, 70, 0, 100}, 0.5f, kPi / 2 - 0.01f, kPi / 2 + 0.01f}, // straight down
        {{0, -30, 0, -70, 0, -100}, 0.5f, -kPi / 2 - 0.01f, -kPi / 2 + 0.01f},
    };
    for (const Case& c : cases) {
        BezierPath path(0.0f, 0.0f);
        BezierSegment* s = path.AddSegment(c.b.c1x, c.b.c1y, c.b.c2x, c.b.c2y, c.b.ex, c.b.ey);
        float a = BezierPath::TangentAngle(*s, c.t);
        EXPECT_GE(a, c.lo);
        EXPECT_LE(a, c.hi);
    }
}

TEST(BezierPathSampling, EvaluateYAtEndsOutsideAndInside) {
    auto path = Build(DefaultCurves()[6]); // three segments, ends at x = 512
    // The two sides differ: right of the path the height of its last point is returned, while left
    // of the start the answer is -1. A caller must treat -1 as "no height here".
    EXPECT_EQ(path->EvaluateY(600.0f), 128.0f);
    EXPECT_EQ(path->EvaluateY(-1.0f), -1.0f);
    EXPECT_EQ(path->EvaluateY(0.0f), 128.0f);
    EXPECT_FLOAT_EQ(path->EvaluateY(360.0f), 178.0f);
    EXPECT_FLOAT_EQ(path->EvaluateY(512.0f), 128.0f);
    EXPECT_NEAR(path->EvaluateY(300.0f), 154.73f, 0.05f);

    BezierPath line(0.0f, 0.0f);
    // The controls divide the line evenly in x, and each point has a height of half its x, so the
    // result can be checked against x / 2 anywhere.
    line.AddSegment(100, 50, 200, 100, 300, 150);
    for (float x : {10.0f, 77.0f, 150.0f, 299.0f})
        EXPECT_NEAR(line.EvaluateY(x), x / 2.0f, 1e-3f);
}

TEST(BezierPathSampling, EvaluateYOnVerticalSpanReturnsItsStart) {
    BezierPath path(10.0f, 5.0f);
    // The whole segment lies at x = 10, so many heights would fit and there is no width to search
    // in. The start height 5 is the answer, and the search for x = 100 still gets past this
    // segment.
    path.AddSegment(10, 20, 10, 30, 10, 40);
    path.AddSegment(50, 40, 90, 40, 100, 40);
    EXPECT_EQ(path.EvaluateY(10.0f), 5.0f);
    EXPECT_FLOAT_EQ(path.EvaluateY(100.0f), 40.0f);
}

TEST(BezierPathSampling, HeightExtentIncludesControls) {
    BezierPath path(0.0f, 10.0f);
    path.AddSegment(0, -5, 0, 30, 0, 20);
    // The heights are 10, -5, 30 and 20, so the extent is 30 - (-5) = 35. The curve does not reach
    // its controls, so this can be larger than the visible height.
    EXPECT_EQ(path.HeightExtent(), 35.0f);
    EXPECT_EQ(BezierPath(1.0f, 1.0f).HeightExtent(), 0.0f);
}

// ---- Flattening ------------------------------------------------------------------------

TEST(BezierPathFlatten, SegmentsRepeatSharedPointsAndScale) {
    BezierPath path(0.0f, 0.0f);
    path.AddSegment(30, 0, 70, 0, 100, 0); // straight: start, one midpoint, end
    path.AddSegment(100, 40, 60, 80, 0, 80);
    path.xScale = 2.0f;
    path.yScale = 0.5f;
    path.Flatten();
    std::vector<Vec2>& poly = path.polyline;
    // The first three points come from the straight segment, and the checks below index up to
    // poly[3], so the size is asserted first.
    ASSERT_GE(poly.size(), 7u);
    EXPECT_EQ(poly[0].x, 0.0f);
    // The scales are applied to the flattened points: the middle of the line at x = 50 becomes
    // 100, and the last y of 80 becomes 40. The stored path keeps its own coordinates.
    EXPECT_EQ(poly[1].x, 100.0f);
    EXPECT_EQ(poly[2].x, 200.0f);
    EXPECT_EQ(poly[3].x, 200.0f); // the second segment starts again at the shared point
    EXPECT_EQ(poly[3].y, 0.0f);
    EXPECT_EQ(poly.back().x, 0.0f);
    EXPECT_EQ(poly.back().y, 40.0f);
    EXPECT_EQ(path.WidthExtent(), 200.0f);

    std::vector<Vec2> direct;
    // The second segment alone must give the same points as its share of the whole polyline, which
    // begins after the three points of the first. The scales are passed in because the static call
    // does not read them from the path.
    BezierPath::FlattenSegment(*path.LastSegment(), 2.0f, 0.5f, direct);
    ASSERT_EQ(direct.size(), poly.size() - 3);
    for (size_t i = 0; i < direct.size(); ++i)
        EXPECT_EQ(direct[i].y, poly[i + 3].y);

    path.Flatten(); // starts afresh
    EXPECT_EQ(path.polyline.size(), poly.size());
}

TEST(BezierPathFlatten, BentCurveIsFinelySampled) {
    auto path = Build(DefaultCurves()[1]);
    path->Flatten();
    ASSERT_GT(path->polyline.size(), 20u);
    for (size_t i = 1; i < path->polyline.size(); ++i) {
        const Vec2& a = path->polyline[i - 1];
        const Vec2& b = path->polyline[i];
        // Stepping is checked by a loose upper bound on the gaps: on a curve 512 wide, no single
        // step may jump 60 or more.
        EXPECT_LT(Dist(a.x, a.y, b.x, b.y), 60.0f);
        EXPECT_LE(a.x, b.x); // this curve runs left to right
    }
}

// ---- Transformations -------------------------------------------------------------------

TEST(BezierPathTransform, TranslateScaleRotate) {
    BezierPath path(1.0f, 2.0f);
    BezierPoint c1{3, 4, false, 0, 1.0f, 2.0f};
    BezierPoint end{7, 8, false, 0, 3.0f, 4.0f};
    BezierSegment* s = path.AddSegment(c1, BezierPoint{5, 6}, end);

    path.Translate(10.0f, -1.0f);
    EXPECT_EQ(path.FirstPoint()->x, 11.0f);
    EXPECT_EQ(s->control2.y, 5.0f);
    EXPECT_EQ(s->end->x, 17.0f);

    // Scale multiplies about the origin and takes the ranges along with their sign: x goes from 13
    // to 26 and the y range from 2 to -1. A negative range still covers the same interval when
    // Randomize uses it. The Translate before it left the ranges alone.
    path.Scale(2.0f, -0.5f);
    EXPECT_EQ(s->control1.x, 26.0f);
    EXPECT_EQ(s->control1.y, -1.5f);
    EXPECT_EQ(s->control1.randx, 2.0f);
    EXPECT_EQ(s->control1.randy, -1.0f);
    EXPECT_EQ(s->end->randx, 6.0f);
    EXPECT_EQ(s->end->randy, -2.0f);

    BezierPath r(2.0f, 1.0f);
    BezierSegment* rs = r.AddSegment(3, 1, 1, 1, 1, 3);
    // The first point lies 1 to the right of the centre and ends 1 below it, so (2, 1) becomes (1,
    // 2): with y pointing down, a positive angle turns clockwise on screen.
    r.Rotate(kPi / 2.0f, 1.0f, 1.0f); // quarter turn about (1, 1)
    EXPECT_NEAR(r.FirstPoint()->x, 1.0f, 1e-6f);
    EXPECT_NEAR(r.FirstPoint()->y, 2.0f, 1e-6f);
    EXPECT_NEAR(rs->control1.x, 1.0f, 1e-6f);
    EXPECT_NEAR(rs->control1.y, 3.0f, 1e-6f);
    EXPECT_NEAR(rs->control2.x, 1.0f, 1e-6f);
    EXPECT_NEAR(rs->end->x, -1.0f, 1e-6f);
    EXPECT_NEAR(rs->end->y, 1.0f, 1e-6f);
}

TEST(BezierPathTransform, FlipVerticalUsesHeightExtent) {
    BezierPath path(0.0f, 10.0f);
    BezierSegment* s = path.AddSegment(10, 40, 20, 20, 30, 30);
    // Each y becomes H - y, where H is the height extent including controls: 40 - 10 = 30. So 10
    // becomes 20 and 40 becomes -10; the result can be negative because H is a difference and not
    // the largest y.
    path.FlipVertical(); // H = 30
    EXPECT_EQ(path.FirstPoint()->y, 20.0f);
    EXPECT_EQ(s->control1.y, -10.0f);
    EXPECT_EQ(s->control2.y, 10.0f);
    EXPECT_EQ(s->end->y, 0.0f);
}

TEST(BezierPathTransform, StraightenByOneZeroAndNegative) {
    struct Case {
        float k;
        float c1, c2, end;
    };
    // Each height keeps 1 - k of its distance from the first point's height. A control at 80 over
    // a start of 50 gives 50 + 30 * 0.5 = 65 for k = 0.5, and 50 + 30 * 2 = 110 for k = -1, which
    // bends the curve further.
    for (const Case& c : {Case{1.0f, 50, 50, 50}, Case{0.0f, 80, 20, 60}, Case{-1.0f, 110, -10, 70},
                          Case{0.5f, 65, 35, 55}}) {
        BezierPath path(0.0f, 50.0f);
        BezierSegment* s = path.AddSegment(10, 80, 20, 20, 30, 60);
        path.Straighten(c.k);
        EXPECT_EQ(path.FirstPoint()->y, 50.0f);
        EXPECT_EQ(s->control1.y, c.c1) << c.k;
        EXPECT_EQ(s->control2.y, c.c2) << c.k;
        EXPECT_EQ(s->end->y, c.end) << c.k;
        EXPECT_EQ(s->control1.x, 10.0f);
    }
}

TEST(BezierPathTransform, RandomizeWithZeroRangesOnlyConsumesDraws) {
    auto path = Build(DefaultCurves()[6]);
    auto before = path->Clone();
    std::uint64_t start = Random::Draws();
    path->Randomize();
    // The first point takes two draws, and each of the three segments takes two for each of its
    // three points: 2 + 18 = 20. Draws are made even for zero ranges, so setting a range does not
    // shift the random values that later code receives.
    EXPECT_EQ(Random::Draws() - start, 2u + 6u * 3u);
    std::vector<BezierSegment*> a = SegmentsInPathOrder(*path);
    std::vector<BezierSegment*> b = SegmentsInPathOrder(*before);
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k]->control1.x, b[k]->control1.x);
        EXPECT_EQ(a[k]->control2.y, b[k]->control2.y);
        EXPECT_EQ(a[k]->end->y, b[k]->end->y);
    }
}

// Draws go to the first point, then segment by segment in insertion order (not path order).
TEST(BezierPathTransform, RandomizeDrawOrder) {
    BezierPath path(0.0f, 0.0f);
    path.AddSegment(100, 0, 200, 0, 300, 0);
    path.Length();
    path.Subdivide(150.0f);
    path.Length();
    path.Subdivide(75.0f); // insertion order is now first, third, second part
    // Guards the setup: if the last segment added were also the last along the path, the test
    // could not tell insertion order from path order.
    ASSERT_NE(path.segments.LastNode(), path.segments.OrderedLastNode());
    std::vector<BezierPoint*> order = {path.FirstPoint()};
    float range = 1.0f;
    // Follows next and not orderedNext, which gives the order that Randomize must use: both
    // controls, then the end, for each segment as it was added.
    for (auto* n = path.segments.FirstNode(); n; n = n->next)
        for (BezierPoint* p : {&n->item->control1, &n->item->control2, n->item->end})
            order.push_back(p);
    std::vector<Vec2> expected;
    for (BezierPoint* p : order) {
        // Each point gets ranges of its own, 1 and 1.5, then 2 and 2.5 and so on, so a draw that
        // goes to the wrong point gives a wrong position.
        p->randx = range;
        p->randy = range + 0.5f;
        range += 1.0f;
        expected.push_back({p->x, p->y});
    }
    Random::SRand(77);
    path.Randomize();
    // The same seed again replays the draws that Randomize has just consumed, so the expected
    // positions can be worked out here.
    Random::SRand(77);
    for (size_t i = 0; i < order.size(); ++i) {
        float rx = static_cast<float>(Random::Rand()) / 32767.0f;
        // The offset runs from minus the range to plus the range: with a range of 1, a scaled draw
        // of 0.25 gives 0.5 - 1 = -0.5. The x draw comes before the y draw, and the grouping of
        // the terms matters because the results are compared exactly.
        float ex = expected[i].x + (rx * (2.0f * order[i]->randx) - order[i]->randx);
        float ry = static_cast<float>(Random::Rand()) / 32767.0f;
        float ey = expected[i].y + (ry * (2.0f * order[i]->randy) - order[i]->randy);
        EXPECT_EQ(order[i]->x, ex) << i;
        EXPECT_EQ(order[i]->y, ey) << i;
    }
}

TEST(BezierPathTransform, SubdivideKeepsShapeAndKeys) {
    auto path = Build(DefaultCurves()[1]);
    auto original = path->Clone();
    float total = path->Length();
    path->Subdivide(total / 2.0f);
    ASSERT_EQ(path->SegmentCount(), 2);
    ExpectChained(*path);
    std::vector<BezierSegment*> segs = SegmentsInPathOrder(*path);
    // The first half keeps key 1, and the new half goes after it with key 2 because nothing
    // follows. The new point lies between the points with keys 0 and 1 and gets 0.5.
    EXPECT_EQ(segs[0]->node->order, 1.0f);
    EXPECT_EQ(segs[1]->node->order, 2.0f);
    BezierPoint* mid = segs[0]->end;
    EXPECT_EQ(mid->node->order, 0.5f);
    EXPECT_EQ(mid->randx, 0.0f);
    // Besides comparing the total, this call stores the distance of the new point, which the last
    // check of the test reads.
    EXPECT_NEAR(path->Length(), total, 0.05f);

    // Both halves trace the original curve.
    for (BezierSegment* s : segs) {
        for (float t : {0.1f, 0.4f, 0.8f}) {
            Vec2 p = BezierPath::PointAt(*s, t);
            float y = original->EvaluateY(p.x);
            EXPECT_NEAR(p.y, y, 0.2f) << p.x;
        }
    }
    EXPECT_NEAR(mid->distance, total / 2.0f, 0.6f);
}

TEST(BezierPathTransform, SubdivideInsideKeepsKeysBetweenNeighbours) {
    auto path = Build(DefaultCurves()[6]);
    float total = path->Length();
    std::vector<BezierSegment*> before = SegmentsInPathOrder(*path);
    path->Subdivide(before[0]->length / 2.0f);
    std::vector<BezierSegment*> after = SegmentsInPathOrder(*path);
    ASSERT_EQ(after.size(), 4u);
    // The existing segment object stays and becomes the first half, so pointers to it remain
    // usable but now describe a shorter curve. The second half is a new object whose key falls
    // between those of the two old neighbours.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_GT(after[1]->node->order, before[0]->node->order);
    EXPECT_LT(after[1]->node->order, before[1]->node->order);
    ExpectChained(*path);
    EXPECT_NEAR(path->Length(), total, 0.05f);
}

// Halving keys again and again in one place eventually leaves no float between two
// neighbours; the chains must still run in path order.
TEST(BezierPathTransform, ManySplitsInOnePlaceKeepPathOrder) {
    BezierPath path(0.0f, 0.0f);
    path.AddSegment(300, 0, 700, 0, 1000, 0);
    path.AddSegment(1000, 100, 1000, 200, 1000, 300);
    // Each split falls in the part just after the previous one: keys crowd towards 1 and 2.
    for (int i = 0; i < 60; ++i) {
        // Measured before each split, because Subdivide takes a distance and the split before has
        // changed the lengths it refers to.
        path.Length();
        path.Subdivide(10.0f + 5.0f * static_cast<float>(i));
    }
    EXPECT_EQ(path.SegmentCount(), 62);
    ExpectChained(path);
    float previousX = -1.0f;
    float previousKey = -1.0f;
    for (BezierPoint* p : PointsInPathOrder(path)) {
        EXPECT_GE(p->x, previousX);
        // A float between 1 and 2 has 23 bits of fraction, so about that many halvings use up a
        // gap, and 60 splits go well beyond. The keys must still rise strictly, since two equal
        // keys would no longer fix the order.
        EXPECT_GT(p->node->order, previousKey);
        previousX = p->x;
        previousKey = p->node->order;
    }
    EXPECT_EQ(path.FirstPoint()->node->order, 0.0f);
}

TEST(BezierPathTransform, AppendForwardJoinsAGap) {
    BezierPath dest(0.0f, 0.0f);
    dest.AddSegment(1, 0, 2, 0, 3, 0);
    BezierPath src(10.0f, 0.0f);
    src.FirstPoint()->randx = 2.0f;
    BezierPoint c1{11, 1, false, 0, 0.5f, 0.5f};
    src.AddSegment(c1, BezierPoint{12, 1}, BezierPoint{13, 0, false, 0, 1.0f, 1.0f});
    // The destination ends at x = 3 and the source starts at 10, so a joining segment comes first
    // and three segments result. The source's first point becomes the end of that join and brings
    // its random range along.
    src.AppendTo(dest, false);
    std::vector<BezierSegment*> segs = SegmentsInPathOrder(dest);
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[1]->control1.x, 3.0f); // joining line from dest's end to the source start
    EXPECT_EQ(segs[1]->control2.x, 10.0f);
    EXPECT_EQ(segs[1]->control2.randx, 2.0f);
    EXPECT_EQ(segs[1]->end->x, 10.0f);
    EXPECT_EQ(segs[2]->control1.randx, 0.5f);
    EXPECT_EQ(segs[2]->end->x, 13.0f);
    EXPECT_EQ(segs[2]->end->randy, 1.0f);
    ExpectChained(dest);
}

TEST(BezierPathTransform, AppendReversedWithoutGap) {
    BezierPath dest(0.0f, 0.0f);
    dest.AddSegment(1, 0, 2, 0, 20.5f, 0);
    BezierPath src(0.0f, 5.0f);
    src.AddSegment(1, 5, 2, 5, 10, 5);
    src.AddSegment(12, 4, 14, 2, 20, 0.5f); // ends 0.707 from dest's end
    // Walking backwards swaps the two controls of each segment: 12 then 14 is read as 14 then 12.
    // With the ends this close no join is added, so the first copied segment starts at the
    // destination's own end point and the source's last point is left out.
    src.AppendTo(dest, true);
    std::vector<BezierSegment*> segs = SegmentsInPathOrder(dest);
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[1]->control1.x, 14.0f);
    EXPECT_EQ(segs[1]->control2.x, 12.0f);
    EXPECT_EQ(segs[1]->end->x, 10.0f);
    EXPECT_EQ(segs[2]->control1.x, 2.0f);
    EXPECT_EQ(segs[2]->control2.x, 1.0f);
    EXPECT_EQ(segs[2]->end->x, 0.0f);
    EXPECT_EQ(segs[2]->end->y, 5.0f);
    ExpectChained(dest);
}

TEST(BezierPathTransform, AppendToItselfCopiesOnce) {
    BezierPath path(0.0f, 0.0f);
    path.AddSegment(1, 1, 2, 1, 3, 0);
    // The copy must stop at the segments that were there at the start; otherwise it would keep
    // meeting the ones it has just added. One segment, a join and one copy make three.
    path.AppendTo(path, false); // joins back to the start, then repeats the one segment
    EXPECT_EQ(path.SegmentCount(), 3);
    // Going backwards starts at the path's own end, so there is no gap and no join: three segments
    // become six.
    path.AppendTo(path, true);
    EXPECT_EQ(path.SegmentCount(), 6);
    ExpectChained(path);
}

// ---- Editing ---------------------------------------------------------------------------

class BezierPathEditing : public ::testing::Test {
protected:
    // (0,0) -> (100,50) -> (200,0), each span bent.
    void SetUp() override {
        path.AddSegment(30, 40, 70, 60, 100, 50);
        path.AddSegment(130, 40, 170, 10, 200, 0);
    }
    // Looks the point up afresh on each call, so an index always refers to the path as it is now
    // and may name a different point after an insertion. The index is not checked against the
    // size.
    BezierPoint* Point(int k) const { return PointsInPathOrder(path)[static_cast<size_t>(k)]; }
    BezierSegment* Segment(int k) const {
        return SegmentsInPathOrder(path)[static_cast<size_t>(k)];
    }
    BezierPath path{0.0f, 0.0f};
};

TEST_F(BezierPathEditing, SelectionFollowsInsertionOrder) {
    EXPECT_EQ(path.SelectedPoint(), nullptr);
    Point(2)->selected = true;
    Point(1)->selected = true;
    // Two points are selected, and the one added to the path first is returned, although it was
    // the second to be selected.
    EXPECT_EQ(path.SelectedPoint(), Point(1));
    path.ClearSelection();
    EXPECT_EQ(path.SelectedPoint(), nullptr);
}

TEST_F(BezierPathEditing, InsertPointSplitsTheLeastBentSegment) {
    BezierSegment* second = Segment(1);
    path.InsertPoint(150.0f, 20.0f);
    ASSERT_EQ(path.SegmentCount(), 3);
    ExpectChained(path);
    BezierPoint* n = Point(2);
    EXPECT_EQ(n->x, 150.0f);
    EXPECT_EQ(n->y, 20.0f);
    // The new point takes the key halfway between its neighbours at 1 and 2. The added segment
    // comes after the last one, so its key is simply 3.
    EXPECT_EQ(n->node->order, 1.5f);
    EXPECT_EQ(Segment(1), second);
    // The old segment now ends at the new point. The handles there lie 20 to either side at its
    // height, at x 130 and 170, while the old second control at (170, 10) moves to the added part.
    EXPECT_EQ(second->control2.x, 130.0f);
    EXPECT_EQ(second->control2.y, 20.0f);
    EXPECT_EQ(second->control1.x, 130.0f);
    BezierSegment* added = Segment(2);
    EXPECT_EQ(added->control1.x, 170.0f);
    EXPECT_EQ(added->control1.y, 20.0f);
    EXPECT_EQ(added->control2.x, 170.0f);
    EXPECT_EQ(added->control2.y, 10.0f);
    EXPECT_EQ(added->node->order, 3.0f);
}

TEST_F(BezierPathEditing, InsertPointMovesHandlesAcrossTheNewPoint) {
    path.InsertPoint(180.0f, 5.0f);            // past the second segment's control 2 (x 170)
    EXPECT_EQ(Segment(2)->control2.x, 185.0f); // 180 + (180 - 170) / 2, handed to the new part
    path.InsertPoint(10.0f, 5.0f);             // before the first segment's control 1 (x 30)
    EXPECT_EQ(Segment(0)->control1.x, 0.0f);   // 10 - (30 - 10) / 2
    // The handles at the new point again lie 20 to either side of it, at -10 and 30.
    EXPECT_EQ(Segment(0)->control2.x, -10.0f);
    EXPECT_EQ(Segment(1)->control1.x, 30.0f);
    EXPECT_EQ(Segment(1)->control2.x, 70.0f);
    EXPECT_EQ(path.SegmentCount(), 4);
    ExpectChained(path);
}

TEST_F(BezierPathEditing, InsertPointFarAwayDoesNothing) {
    // A position too far from each segment is ignored completely: neither a point nor a segment is
    // added, so callers cannot count on an insertion having taken place.
    path.InsertPoint(1e5f, 1e5f);
    EXPECT_EQ(path.SegmentCount(), 2);
    EXPECT_EQ(path.points.GetCount(), 3);
}

TEST(BezierPathEditingEmpty, InsertAndSplitStartASegmentAroundThePosition) {
    for (bool split : {false, true}) {
        BezierPath path(0.0f, 0.0f);
        if (split)
            path.SplitNearest(50.0f, 60.0f);
        else
            path.InsertPoint(50.0f, 60.0f);
        ASSERT_EQ(path.SegmentCount(), 1);
        // With no segment to split, both calls add one that runs from the first point to 20 beyond
        // the position in x and y. The first control lies 20 before the position and the second
        // lies on it.
        BezierSegment* s = path.FirstSegment();
        EXPECT_EQ(s->control1.x, 30.0f);
        EXPECT_EQ(s->control1.y, 40.0f);
        EXPECT_EQ(s->control2.x, 50.0f);
        EXPECT_EQ(s->control2.y, 60.0f);
        EXPECT_EQ(s->end->x, 70.0f);
        EXPECT_EQ(s->end->y, 80.0f);
    }
}

TEST_F(BezierPathEditing, SplitNearestHalvesTheNearestSegment) {
    auto original = path.Clone();
    path.SplitNearest(190.0f, 10.0f);
    ASSERT_EQ(path.SegmentCount(), 3);
    ExpectChained(path);
    EXPECT_EQ(Segment(0)->end, Point(1)); // the first segment is untouched
    EXPECT_EQ(Segment(0)->control1.x, 30.0f);
    // Called for what it stores: it fills the segment lengths of the clone, which are read below
    // as the lengths from before the split.
    float l0 = original->Length();
    (void)l0;
    std::vector<BezierSegment*> o = SegmentsInPathOrder(*original);
    path.Length();
    EXPECT_NEAR(Segment(1)->length, o[1]->length / 2.0f, 0.6f);
    EXPECT_NEAR(Segment(2)->length, o[1]->length / 2.0f, 0.6f);
}

TEST_F(BezierPathEditing, RemoveInteriorPointMergesItsSegments) {
    BezierPoint* middle = Point(1);
    // The outer handles survive and the ones beside the removed point go: the merged segment takes
    // its first control from the first segment and its second control from the second.
    path.RemovePoint(middle);
    ASSERT_EQ(path.SegmentCount(), 1);
    ExpectChained(path);
    BezierSegment* s = path.FirstSegment();
    EXPECT_EQ(s->control1.x, 30.0f);
    EXPECT_EQ(s->control2.x, 170.0f);
    EXPECT_EQ(s->control2.y, 10.0f);
    EXPECT_EQ(s->end->x, 200.0f);
}

TEST_F(BezierPathEditing, RemoveEndPoints) {
    path.RemovePoint(Point(2));
    ASSERT_EQ(path.SegmentCount(), 1);
    EXPECT_EQ(path.LastPoint()->x, 100.0f);
    // Removing the first point also takes its segment away, and the next point becomes the start
    // of the path. One point always has to remain, because new segments start from it.
    path.RemovePoint(Point(0));
    EXPECT_EQ(path.SegmentCount(), 0);
    ASSERT_EQ(path.points.GetCount(), 1);
    EXPECT_EQ(path.FirstPoint()->x, 100.0f);
    path.RemovePoint(path.FirstPoint()); // the last remaining point stays
    EXPECT_EQ(path.points.GetCount(), 1);
    path.InsertPoint(10.0f, 10.0f);
    EXPECT_EQ(path.SegmentCount(), 1);
    ExpectChained(path);
}

TEST_F(BezierPathEditing, RemoveIgnoresControlAndForeignPoints) {
    BezierPath other(0.0f, 0.0f);
    other.AddSegment(1, 1, 2, 2, 3, 3);
    // A control, a point of another path and null are all ignored. The other path is counted too,
    // to show that the call did not reach into it.
    path.RemovePoint(&Segment(0)->control1);
    path.RemovePoint(other.LastPoint());
    path.RemovePoint(nullptr);
    EXPECT_EQ(path.SegmentCount(), 2);
    EXPECT_EQ(other.SegmentCount(), 1);
}

// A point whose outgoing segment was added before its incoming one (two insertions into the
// same span): the incoming segment must still be the one that survives.
TEST_F(BezierPathEditing, RemovePointWhoseSegmentsCameInReverseOrder) {
    path.InsertPoint(50.0f, 50.0f); // on the first span: A = (0 -> N1), B = (N1 -> 100)
    // The segments were added in the order 0 to N1, 100 to 200, N1 to 100, N2 to N1. For N1 the
    // outgoing one is thus older than the incoming one, so the roles must come from the links and
    // not from the order of adding.
    path.InsertPoint(20.0f, 25.0f); // on (0 -> N1): adds (N2 -> N1) after (N1 -> 100)
    ASSERT_EQ(path.SegmentCount(), 4);
    BezierPoint* n1 = Point(2);
    ASSERT_EQ(n1->x, 50.0f);
    path.RemovePoint(n1);
    ASSERT_EQ(path.SegmentCount(), 3);
    ExpectChained(path);
    EXPECT_EQ(Point(1)->x, 20.0f);
    EXPECT_EQ(Point(2)->x, 100.0f);
    // Measuring and flattening visit each remaining segment and its points, so a link left
    // pointing at a removed object would be followed here.
    path.Length();
    path.Flatten();
}

TEST_F(BezierPathEditing, MoveSelectionModes) {
    struct Case {
        SelectionMove mode;
        float px, c2x, c1x; // point 1, segment 0's control 2, segment 1's control 1
    };
    const std::vector<Case> cases = {
        {SelectionMove::PointOnly, 105, 70, 130},
        {SelectionMove::PointAndHandles, 105, 75, 135},
        {SelectionMove::IncomingHandles, 100, 75, 130},
        {SelectionMove::OutgoingHandles, 100, 70, 135},
        {SelectionMove::BothHandles, 100, 75, 135},
        {static_cast<SelectionMove>(4), 100, 70, 130}, // not a mode: nothing moves
    };
    for (const Case& c : cases) {
        BezierPath p(0.0f, 0.0f);
        p.AddSegment(30, 40, 70, 60, 100, 50);
        p.AddSegment(130, 40, 170, 10, 200, 0);
        PointsInPathOrder(p)[1]->selected = true;
        // The move is 5 in x, so a value 5 higher in the table means "moved". The outer controls,
        // at 30 and 170, belong to the neighbouring points and stay put in each mode.
        p.MoveSelection(c.mode, 5.0f, 1.0f);
        std::vector<BezierSegment*> segs = SegmentsInPathOrder(p);
        EXPECT_EQ(segs[0]->end->x, c.px) << static_cast<int>(c.mode);
        EXPECT_EQ(segs[0]->control2.x, c.c2x) << static_cast<int>(c.mode);
        EXPECT_EQ(segs[1]->control1.x, c.c1x) << static_cast<int>(c.mode);
        EXPECT_EQ(segs[0]->control1.x, 30.0f);
        EXPECT_EQ(segs[1]->control2.x, 170.0f);
    }
}

TEST_F(BezierPathEditing, KeepXOrderAndLockEndHeights) {
    path.keepXOrder = true;
    path.lockEndHeights = true;
    Point(1)->selected = true;
    // The move asks for x = 600 but the neighbour stands at 200, so the point stops there. Its
    // height does change, from 50 to 53, because the lock on heights covers the end points and
    // this is an inner one.
    path.MoveSelection(SelectionMove::PointAndHandles, 500.0f, 3.0f);
    EXPECT_EQ(Point(1)->x, 200.0f); // clamped to its right neighbour
    EXPECT_EQ(Point(1)->y, 53.0f);
    EXPECT_EQ(Segment(0)->control2.x, 200.0f); // clamped to its segment's end x
    EXPECT_EQ(Segment(1)->control1.x, 200.0f);

    path.ClearSelection();
    Point(0)->selected = true;
    // With both flags set the first point stays where it is in x and y. The same move goes through
    // once the flags are cleared, which shows that they held it and not the selection.
    path.MoveSelection(SelectionMove::PointOnly, 7.0f, 7.0f);
    EXPECT_EQ(Point(0)->x, 0.0f);
    EXPECT_EQ(Point(0)->y, 0.0f);

    path.keepXOrder = false;
    path.lockEndHeights = false;
    path.MoveSelection(SelectionMove::PointOnly, 7.0f, 7.0f);
    EXPECT_EQ(Point(0)->x, 7.0f);
    EXPECT_EQ(Point(0)->y, 7.0f);
}

TEST_F(BezierPathEditing, ClearToFirstPoint) {
    BezierPoint* first = path.FirstPoint();
    path.ClearToFirstPoint();
    EXPECT_EQ(path.SegmentCount(), 0);
    ASSERT_EQ(path.points.GetCount(), 1);
    // The same first point object remains, so a pointer to it is still good, while pointers to the
    // removed segments and points are not. The next segment added starts from it as on a new path.
    EXPECT_EQ(path.FirstPoint(), first);
    path.AddSegment(1, 2, 3, 4, 5, 6);
    ExpectChained(path);
    EXPECT_EQ(path.FirstSegment()->start, first);
}
