// Names of the generation limits, as shown to the user.
#include "GeneratedLeaf.h"

// Maps a limit to a string literal, so callers must not free the result and may keep it;
// GeneratedLeaf::LimitName passes its own limit here.
const char* LimitName(GenerationLimit limit) {
    switch (limit) {
    case GenerationLimit::None:
        return "";
    case GenerationLimit::Stems:
        return "stems";
    case GenerationLimit::Depth:
        return "depth";
    case GenerationLimit::Teeth:
        return "teeth";
    case GenerationLimit::SpacingSteps:
        return "spacing steps";
    case GenerationLimit::Strength:
        return "strength";
    case GenerationLimit::Geometry:
        return "geometry";
    case GenerationLimit::Values:
        return "values";
    case GenerationLimit::WalkLength:
        return "outline length";
    case GenerationLimit::Points:
        return "outline points";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}
