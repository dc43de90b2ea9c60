// Stem level defaults, sub-level references and the variation draw.
#include "StemLevel.h"

#include "LeafDocument.h"
#include "Random.h"
#include "StemFields.h"

namespace {

float Unit() {
    return static_cast<float>(Random::Rand()) / 32767.0f;
}

} // namespace

StemLevel::StemLevel(LeafDocument* document) : document(document) {
    for (const CurveField& field : CurveFields())
        this->*field.member = field.MakeDefault();
    for (const GroupField& field : GroupFields())
        this->*field.member = field.initial;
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

// AddSubLevel skips a null lookup, and the ids are dropped either way, so a second call cannot
// retry them.
void StemLevel::ResolveSubLevels() {
    if (document)
        for (int pending : pendingSubLevelIds)
            AddSubLevel(document->FindLevel(pending));
    pendingSubLevelIds.clear();
}

// The group is recognised by address: a copy of marginrepeatrandomize draws without the negated
// low end.
float StemLevel::DrawVariation(const VariationGroup& group) const {
    return DrawVariation(group, &group == &marginrepeatrandomize);
}

// Makes two draws whatever the group holds, so its values never change how many random numbers a
// call uses. With rlbl -0.1, rlbh 0.25 and r2 0.5, the second range gives 0.075, or 0.175 with the
// low end negated.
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
