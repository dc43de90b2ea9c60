// Checking a hand-written leaf file: the mistakes the forgiving reader passes over in silence,
// each with what the reader makes of it. Reading itself is untouched by this pass.
#pragma once

#include "Element.h"

#include <string>
#include <vector>

struct LeafFileWarning {
    int line = 0;        // of the element concerned; 0 when it has none
    std::string what;    // the mistake, naming the element
    std::string instead; // what the reader uses in its place
};

// Warnings for a parsed `leaf` element, in line order: unknown elements,
// numbers that do not parse, substem ids naming no level, levels unreachable from the root,
// curves of fewer than two points, and angle ranges in use that reach past a full turn.
std::vector<LeafFileWarning> CheckLeafFile(const xml::Element& leaf);
