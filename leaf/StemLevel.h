// One kind of stem in a leaf: its ten parameter curves, scalar settings, variation groups
// and the levels whose stems sprout from it.
#pragma once

#include "BezierPath.h"
#include "DrawingSurface.h"
#include "PointerCollection.h"

#include <memory>
#include <string>
#include <vector>

class LeafDocument;

// Random variation: with probability rlbc a value from [rlbl, rlbh], otherwise from
// [-rla, rla].
struct VariationGroup {
    float rla = 0.0f;  // half-width of the common range
    float rlbc = 0.0f; // probability of the alternative range
    float rlbl = 0.0f; // low end of the alternative range
    float rlbh = 0.0f; // high end of the alternative range
};

// `distribution` values: how a level's stems are placed on their parent.
enum Distribution { Opposite = 0, Alter = 1, Circular = 2, Free = 3, Top = 4, Bottom = 5 };

// `marginsizerelation` values: which curve scales margin size along the blade.
enum MarginSizeRelation {
    MarginNone = 0,
    MarginBladeSize = 1,
    MarginBladeStrength = 2,
    MarginStrength = 3
};

// Fields are public and named after the leaf-file keys; StemFields.h lists the curves, the
// variation groups and the scalars with their keys and defaults, and every field added here
// gets a row there. Curves are owned by the level (std::unique_ptr, never null) and live in
// the 512 by 256 parameter box; readers fill the existing curve objects in place.
class StemLevel {
public:
    // Takes the document's next id (and advances it); all other fields at their defaults.
    // The caller adds the level to the document (LeafDocument::AddLevel).
    explicit StemLevel(LeafDocument* document);
    StemLevel(const StemLevel&) = delete;
    StemLevel& operator=(const StemLevel&) = delete;

    void AddSubLevel(StemLevel* level);    // first free slot
    void RemoveSubLevel(StemLevel* level); // empties its slot
    // Turns pendingSubLevelIds into sub-level references (first level in the document's
    // insertion order with each id; unknown ids are dropped), then clears the pending list.
    void ResolveSubLevels();

    // Two rand() draws. The tooth-count group is recognised by identity: pass this level's own
    // `marginrepeatrandomize` to get its negated low end.
    float DrawVariation(const VariationGroup& group) const;
    // Same, with the alternative range [-rlbl, rlbh] when negateLowEnd is set.
    static float DrawVariation(const VariationGroup& group, bool negateLowEnd);

    PointerCollection<StemLevel> subLevels; // not owned
    int id = 0;
    std::string name;
    std::unique_ptr<graphics::BezierPath> curvature;
    std::unique_ptr<graphics::BezierPath> power;
    bool hasblade = true;
    std::unique_ptr<graphics::BezierPath> shape;
    bool hasvein = true;
    bool combined = false;
    std::unique_ptr<graphics::BezierPath> thickness;
    float veinlength = 1.0f;
    std::unique_ptr<graphics::BezierPath> length_power;
    float maxlength = 0.2f;
    std::unique_ptr<graphics::BezierPath> straighten;
    bool hasmargin = false;
    std::unique_ptr<graphics::BezierPath> margin;
    std::unique_ptr<graphics::BezierPath> marginstrength;
    float marginsizeleafpower = 0.5f;
    bool relativemarginrepeat = true;
    int marginsizerelation = MarginStrength;
    float marginrepeat = 5.0f;
    float sprout = 1.0f;
    std::unique_ptr<graphics::BezierPath> stemspacing;
    std::unique_ptr<graphics::BezierPath> angle;
    bool tip = false;
    bool relativespacing = false;
    int distribution = Opposite;
    VariationGroup anglerandomize;
    VariationGroup spacingrandomize;
    VariationGroup lengthrandomize;
    VariationGroup marginrepeatrandomize;
    VariationGroup levelstrengthrandomize;

    graphics::DrawingSurface* target = nullptr; // outlines are stroked here; not owned
    LeafDocument* document = nullptr;           // back reference
    std::vector<int> pendingSubLevelIds;        // from a file, until ResolveSubLevels
    int seed = 0;                               // last seed drawn by generation
};
