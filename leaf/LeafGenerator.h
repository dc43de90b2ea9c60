// Grows a leaf document into a tree of generated stems, stroking every outline it makes
// into the levels' drawing target. All randomness comes from Random, in a fixed order.
// Strokes draw through per-thread scratch, so generators on different threads (each with its
// own document and random source) grow side by side.
#pragma once

#include "DrawingSurface.h"
#include "GeneratedLeaf.h"
#include "LeafDocument.h"
#include "Random.h"

#include <cstdint>
#include <functional>
#include <memory>

// Guards that keep any document finite; every real leaf stays far inside them, and a leaf
// inside them grows exactly as without them.
struct GenerationLimits {
    int maxStems = 10000; // a four-level leaf of 16 sprouts a stem has about 4400
    int maxDepth = 64;    // root stem is depth 1
    int maxTeeth = 1000;  // margin tooth count per blade side
    std::int64_t maxSpacingSteps = 1LL << 27; // spacing and ring steps per generation
    int maxWalkSteps = 1 << 20;               // steps of one spacing walk (p < 104857.6)
    float maxStrength = 1.0e6f;               // stem strength after its variation
    float geometryBound = 1.0e5f;             // |coordinate| of any stem or outline
    // Cost budgets of the whole generation, counted in work rather than time: the length
    // of every outline, margin profile and centre line walked or stroked (pixels and
    // parameter-box units alike, each segment visited counting as one more), and the
    // outline points kept in the generated leaf (a margin's teeth, on both blade edges, must
    // fit in what is left). The shipped leaves use under 1/600 of the first and 1/700 of the
    // second, the dense benchmark leaf about a fifth of each.
    double maxWalkLength = 5.0e8;
    std::int64_t maxPoints = 1000000;
};

// The arguments of one GrowStem call, as seen by an observer (tools and tests).
struct StemCall {
    const StemLevel* level;
    float strength, position, x, y, angle;
    bool flip;
    int depth; // 1 for the root stem
};

class LeafGenerator {
public:
    explicit LeafGenerator(GenerationLimits limits = {}) : limits(limits) {}

    // Grows the document's root with strength 1 at the default base point; an empty leaf
    // when the document has no root. The target must be cleared by the caller.
    GeneratedLeaf Generate(LeafDocument& document, graphics::DrawingSurface& target);

    // One stem of `level` (whose target must be set): a = strength, b = position on the
    // parent (0..1), (bx, by) = base point (-1: default), e = angle, f = flip.
    // Null when the strength is below 0.001 or a guard stops it.
    std::unique_ptr<GeneratedStem> GrowStem(StemLevel& level, float a, float b, float bx, float by,
                                            float e, bool f);

    // Sprouts the sub levels' stems along `stem` (the parent's placed centre line) as
    // children of `node`.
    void BranchOut(StemLevel& level, GeneratedStem& node, graphics::BezierPath& stem,
                   float strength, float angle, bool flip);

    // Called on entry of every GrowStem call, before any guard or draw.
    void SetObserver(std::function<void(const StemCall&)> observer) {
        this->observer = std::move(observer);
    }

    // Strokes every outline into `surface` instead of the levels' target, with its points
    // and width scaled by `scale`: the same leaf drawn with more pixels. Null to undo.
    void SetStrokeSurface(graphics::DrawingSurface* surface, float scale) {
        strokeSurface = surface;
        strokeScale = scale;
    }

    // Generate draws from `source` instead of the calling thread's current random source;
    // null to undo. The source must outlive the generations.
    void SetRandomSource(Random::Source* source) { random = source; }

    int StemCount() const { return stems; }
    bool Truncated() const { return limit != GenerationLimit::None; }
    GenerationLimit Limit() const { return limit; }

private:
    struct Walk;
    struct Placement;

    bool Admit(const StemLevel& level);
    std::unique_ptr<graphics::BezierPath> PlaceCentreLine(StemLevel& level, float& a, float b,
                                                          float bx, float by, float e, bool f);
    void GrowBlade(StemLevel& level, GeneratedStem& node, const graphics::BezierPath& s,
                   const graphics::BezierPath& strengthProfile, float a, float z);
    void GrowMargin(StemLevel& level, graphics::BezierPath& left, graphics::BezierPath& right,
                    const graphics::BezierPath& strengthProfile, float a);
    void GrowVein(StemLevel& level, GeneratedStem& node, graphics::BezierPath& s, float a, float z);
    std::unique_ptr<graphics::BezierPath> Close(std::unique_ptr<graphics::BezierPath> left,
                                                const graphics::BezierPath& right,
                                                graphics::DrawingSurface& target,
                                                std::uint32_t fill);

    void Distribute(Placement& at, StemLevel& sub);
    void WalkSpacing(Placement& at, StemLevel& sub, Walk& walk);
    void Sprout(Placement& at, StemLevel& sub, Walk& walk, float p);
    void Ring(Placement& at, StemLevel& sub);
    void Tip(Placement& at, StemLevel& sub);
    void Plant(Placement& at, StemLevel& sub, float strength, float position, graphics::Vec2 base,
               float angle, bool flip);
    bool Step();
    bool WithinBounds(const graphics::BezierPath& path) const;
    bool AffordWalk(double length);
    bool RoomFor(std::int64_t count);
    bool Offset(graphics::BezierPath& guide, graphics::BezierPath& profile,
                const graphics::BezierPath* modifier, float width, int side, float coverage);
    void Stroke(graphics::DrawingSurface& target, graphics::BezierPath& path);
    void Hit(GenerationLimit which);

    GenerationLimits limits;
    std::function<void(const StemCall&)> observer;
    graphics::DrawingSurface* strokeSurface = nullptr;
    float strokeScale = 1.0f;
    Random::Source* random = nullptr; // null: the thread's current source
    int stems = 0;
    int depth = 0;
    std::int64_t spacingSteps = 0;
    double walked = 0.0;     // against maxWalkLength
    std::int64_t points = 0; // kept, against maxPoints
    GenerationLimit limit = GenerationLimit::None;
    bool stopped = false;
};

// Generates with the default limits.
GeneratedLeaf Generate(LeafDocument& document, graphics::DrawingSurface& target);
