// State faces and their blends.
#include "Face.h"

// A face is a map from role to colour in which a missing role reads as transparent. Mix depends on
// that to blend faces with different roles, and Fade calls Mix once for each frame. ReadFace lays
// a node's colour settings over a base face.
Colour Face::Get(const std::string& role) const {
    auto found = colours.find(role);
    return found == colours.end() ? Colour{} : found->second;
}

Face Mix(const Face& a, const Face& b, double t) {
    Face mixed;
    for (const auto& [role, colour] : a.colours)
        mixed.colours[role] = ::Mix(colour, b.Get(role), t);
    for (const auto& [role, colour] : b.colours)
        if (!a.Has(role))
            mixed.colours[role] = ::Mix(Colour{}, colour, t);
    mixed.mark = a.mark + (b.mark - a.mark) * t;
    return mixed;
}

std::vector<Face> Fade(const Face& a, const Face& b, int count) {
    std::vector<Face> frames;
    for (int i = 1; i <= count; ++i) {
        // Ease out: most of the change comes early, so the response feels immediate.
        double t = static_cast<double>(i) / count;
        // Four frames blend at 0.4375, 0.75, 0.9375 and 1, so a itself is not among them.
        frames.push_back(Mix(a, b, 1 - (1 - t) * (1 - t)));
    }
    return frames;
}

Face ReadFace(const ManifestNode& node, const Palette& palette, const Face& base) {
    Face face = base;
    for (const auto& [key, value] : node.settings)
        if (std::optional<Colour> colour = ParseColour(value, palette)) {
            node.Setting(key);
            face.colours[key] = *colour;
        }
    return face;
}
