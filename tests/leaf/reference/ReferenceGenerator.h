// A second, deliberately plain leaf generator: grows a document step by step in the most
// literal way, so the differential test can catch misreadings in the product's generator.
#pragma once

#include "BezierPath.h"
#include "DrawingSurface.h"
#include "LeafDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace reference {

// One grown stem. Outlines are kept as their first point followed by control 1, control 2
// and end of every segment in path order.
struct Stem {
    bool hasBlade = false;
    bool hasVein = false;
    bool combined = false;
    std::vector<graphics::Vec2> blade;
    std::vector<graphics::Vec2> vein;
    std::uint32_t bladeFill = 0;
    std::uint32_t veinFill = 0;
    float bladeStrokeWidth = 0.0f;
    float veinStrokeWidth = 0.0f;
    std::vector<std::unique_ptr<Stem>> children;
};

// Arguments of one GrowStem call, recorded on entry.
struct Call {
    const StemLevel* level;
    float a, b, bx, by, e;
    bool f;
};

// Two draws; negateLowEnd selects the tooth-count form [-rlbl, rlbh] of the alternative range.
float DrawVariation(const VariationGroup& group, bool negateLowEnd = false);

// Replaces the guide by the curve beside it at the profile's distance; false (guide kept) when
// no profile segment yields a curve.
bool OffsetAlong(graphics::BezierPath& guide, graphics::BezierPath& profile,
                 const graphics::BezierPath* modifier, float width, int side, float coverage);

// The path as first point, then control 1, control 2, end per segment.
std::vector<graphics::Vec2> PathPoints(const graphics::BezierPath& path);

class Generator {
public:
    // Sets the root's target and grows it with strength 1, position 1 at the default base.
    std::unique_ptr<Stem> Generate(LeafDocument& document, graphics::DrawingSurface& target);
    std::unique_ptr<Stem> GrowStem(StemLevel& level, float a, float b, float bx, float by, float e,
                                   bool f);
    void BranchOut(StemLevel& level, Stem& node, graphics::BezierPath& stem, float strength,
                   float angle, bool flip);

    std::vector<Call> calls; // every GrowStem call in order
};

} // namespace reference
