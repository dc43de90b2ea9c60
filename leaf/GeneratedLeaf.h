// The result of one generation: the root stem and what the generator had to cut short.
#pragma once

#include "GeneratedStem.h"

#include <cstdint>
#include <memory>

// Guard that stopped growth early, so the editor and the renderer can tell the user.
enum class GenerationLimit {
    None,
    Stems,        // too many stems in one generation
    Depth,        // sub levels nested too deeply (cycles)
    Teeth,        // tooth count above the cap
    SpacingSteps, // spacing walks too long in total
    Strength,     // stem strength above the cap or not finite
    Geometry,     // an outline or stem out of the drawable range, or not finite
    Values,       // a level holds non-finite or out-of-range numbers
    WalkLength,   // outlines and margins too long in total to walk and stroke
    Points        // too many outline points to keep
};

// Short English name of a limit ("stems", "depth", ...); "" for None.
const char* LimitName(GenerationLimit limit);

struct GeneratedLeaf {
    std::unique_ptr<GeneratedStem> root; // null for a document without a root level
    int stemCount = 0;                   // nodes in the tree
    bool truncated = false;
    GenerationLimit limit = GenerationLimit::None; // the first limit hit
    double walkLength = 0.0;                       // counted against maxWalkLength
    std::int64_t pointCount = 0;                   // outline points kept, against maxPoints
    const char* LimitName() const { return ::LimitName(limit); }
};
