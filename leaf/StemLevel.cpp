// Stem level defaults, sub-level references and the variation draw.
#include "StemLevel.h"

#include "LeafDocument.h"
#include "Random.h"

#include <initializer_list>

namespace {

struct Segment {
    float c1x, c1y, c2x, c2y, ex, ey;
};

std::unique_ptr<graphics::BezierPath> Curve(float x0, float y0,
                                            std::initializer_list<Segment> segments) {
    auto path = std::make_unique<graphics::BezierPath>(x0, y0);
    for (const Segment& s : segments)
        path->AddSegment(s.c1x, s.c1y, s.c2x, s.c2y, s.ex, s.ey);
    return path;
}

float Unit() {
    return static_cast<float>(Random::Rand()) / 32767.0f;
}

} // namespace

StemLevel::StemLevel(LeafDocument* document)
    : curvature(Curve(0, 64, {{90, 80, 190, 96, 512, 90}})),
      power(Curve(0, 0, {{120, 150, 300, 100, 512, 0}})),
      shape(Curve(0, 0, {{120, 40, 300, 60, 512, 0}})),
      thickness(Curve(0, 25, {{250, 5, 400, 10, 512, 0}})),
      length_power(Curve(0, 0, {{200, 192, 400, 218, 512, 256}})),
      straighten(Curve(0, 102, {{100, 102, 412, 102, 512, 102}})),
      margin(Curve(0, 128,
                   {{256, 128, 260, 128, 260, 128},
                    {300, 158, 340, 178, 360, 178},
                    {500, 128, 512, 128, 512, 128}})),
      marginstrength(Curve(0, 0, {{120, 150, 300, 100, 512, 0}})),
      stemspacing(Curve(0, 32, {{200, 40, 400, 50, 512, 64}})),
      angle(Curve(0, 180, {{200, 180, 400, 180, 512, 175}})), document(document) {
    if (document)
        id = document->nextId++;
}

void StemLevel::AddSubLevel(StemLevel* level) {
    if (level)
        subLevels.Add(level);
}

void StemLevel::RemoveSubLevel(StemLevel* level) {
    subLevels.Remove(level);
}

void StemLevel::ResolveSubLevels() {
    if (document)
        for (int pending : pendingSubLevelIds)
            AddSubLevel(document->FindLevel(pending));
    pendingSubLevelIds.clear();
}

float StemLevel::DrawVariation(const VariationGroup& group) const {
    return DrawVariation(group, &group == &marginrepeatrandomize);
}

float StemLevel::DrawVariation(const VariationGroup& group, bool negateLowEnd) {
    float r1 = Unit();
    float low = -group.rla;
    float high = group.rla;
    if (group.rlbc > r1) {
        low = negateLowEnd ? -group.rlbl : group.rlbl;
        high = group.rlbh;
    }
    float r2 = Unit();
    return low + (high - low) * r2;
}
