// The colours one state of a control is drawn in, by role ("fill", "border", "text", ...),
// as the manifest's state lines give them, and the faces in between for the frames of a
// transition.
#pragma once

#include "ThemeColour.h"
#include "ThemeManifest.h"

#include <map>
#include <string>
#include <vector>

struct Face {
    std::map<std::string, Colour> colours;
    // How far a check mark or radio dot has appeared: 0 none, 1 whole.
    double mark = 1;

    // Transparent when the face has no colour for the role.
    Colour Get(const std::string& role) const;
    bool Has(const std::string& role) const { return colours.count(role) != 0; }
};

// Role by role; a role one face lacks fades from or to transparent.
Face Mix(const Face& a, const Face& b, double t);

// The faces of count frames that lead from a to b; the last one is b.
std::vector<Face> Fade(const Face& a, const Face& b, int count);

// Every setting of the node that names a colour becomes a role, on top of the base face.
// Settings that are no colour are left for the caller (fonts, sizes).
Face ReadFace(const ManifestNode& node, const Palette& palette, const Face& base = {});
