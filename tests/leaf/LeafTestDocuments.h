// Leaf documents, curves and hashes shared by the leaf tests and benchmarks.
#pragma once

#include "DrawingSurface.h"
#include "GeneratedLeaf.h"
#include "LeafDocument.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace leaftest {

// A straight parameter curve from (0, y0) to (512, y1).
inline std::unique_ptr<graphics::BezierPath> Line(float y0, float y1) {
    // Control points at one third and two thirds of the way make the Bezier curve straight and x
    // proportional to its parameter. From y0 = 0 to y1 = 300 the controls lie at y = 100 and 200.
    // Equal arguments give a constant curve.
    auto path = std::make_unique<graphics::BezierPath>(0.0f, y0);
    path->AddSegment(512.0f / 3.0f, y0 + (y1 - y0) / 3.0f, 1024.0f / 3.0f,
                     y0 + 2.0f * (y1 - y0) / 3.0f, 512.0f, y1);
    return path;
}

// Three levels: a margined main stem, Opposite side stems with margins, Alter veinlets, and
// a little randomness in the curves and groups so every draw matters.
inline std::unique_ptr<LeafDocument> ThreeLevelLeaf() {
    // The levels form a chain, root to side to veinlet, and belong to the returned document.
    // Changing any value here changes the geometry generated from it, and with it any stored hash.
    auto doc = std::make_unique<LeafDocument>();
    StemLevel* root = doc->root;
    root->hasmargin = true;
    root->relativemarginrepeat = false;
    root->marginrepeat = 7.0f;
    // The curves of a new level have random ranges of 0, so a non-zero randy is what brings chance
    // into this curve.
    root->curvature->FirstSegment()->control1.randy = 8.0f;
    // The order is rla, rlbc, rlbl, rlbh.
    root->lengthrandomize = {0.05f, 0.3f, -0.1f, 0.1f};
    StemLevel* side = doc->CreateLevel();
    side->name = "side";
    side->distribution = Opposite;
    side->maxlength = 0.1f;
    side->hasmargin = true;
    side->marginsizerelation = MarginBladeSize;
    side->anglerandomize = {0.1f, 0.0f, 0.0f, 0.0f};
    side->spacingrandomize = {0.1f, 0.5f, -0.1f, 0.25f};
    side->shape->FirstSegment()->control2.randy = 10.0f;
    StemLevel* veinlet = doc->CreateLevel();
    veinlet->name = "veinlet";
    veinlet->distribution = Alter;
    veinlet->maxlength = 0.05f;
    veinlet->hasmargin = true;
    veinlet->marginrepeat = 3.0f;
    veinlet->relativemarginrepeat = false;
    veinlet->marginrepeatrandomize = {0.0f, 1.0f, -0.1f, 0.25f};
    root->AddSubLevel(side);
    side->AddSubLevel(veinlet);
    return doc;
}

// A palmate leaf: a bare stalk with a Circular ring of lobes and a tip lobe.
inline std::unique_ptr<LeafDocument> PalmateLeaf() {
    auto doc = std::make_unique<LeafDocument>();
    StemLevel* root = doc->root;
    root->hasblade = false;
    // Replaces the default power curve by a constant 150 along the whole stalk; the old curve is
    // freed by the assignment.
    root->power = Line(150.0f, 150.0f);
    StemLevel* lobe = doc->CreateLevel();
    lobe->name = "lobe";
    lobe->distribution = Circular;
    lobe->maxlength = 0.3f;
    lobe->tip = true;
    lobe->stemspacing = Line(40.0f, 40.0f);
    lobe->hasmargin = true;
    lobe->anglerandomize = {0.05f, 0.0f, 0.0f, 0.0f};
    root->AddSubLevel(lobe);
    return doc;
}

// FNV-1a over bytes.
class Hash {
public:
    // The value carries over from call to call, so both the bytes and the order of the calls
    // matter. The multiplication wraps at 64 bits, which is well defined for unsigned numbers.
    void Bytes(const void* data, std::size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the bit pattern, not the numeric value: the smallest rounding difference changes the
    // result, and so does 0.0 against -0.0.
    void Float(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Path(const graphics::BezierPath* path) {
        if (!path) {
            // A marker for an absent path, so that a stem with only a blade differs from one with
            // only a vein.
            Float(-12345.0f);
            return;
        }
        Float(path->FirstPoint()->x);
        Float(path->FirstPoint()->y);
        // Segments are taken in their linked order. Start points are left out because each segment
        // begins where the previous one ends.
        for (auto* n = path->segments.OrderedFirstNode(); n; n = n->orderedNext) {
            const graphics::BezierSegment& s = *n->item;
            for (float f :
                 {s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.end->x, s.end->y})
                Float(f);
        }
        Bytes(&path->fillColour, sizeof path->fillColour);
    }
    void Stem(const GeneratedStem& node) {
        Path(node.blade.get());
        Path(node.vein.get());
        // Turns the flag into a fixed 0 or 1 byte, independent of how a bool is stored.
        unsigned char combined = node.combined ? 1 : 0;
        Bytes(&combined, 1);
        for (int i = 0; i < node.children.Count(); ++i)
            Stem(*node.children.Get(i));
        // Without this marker the shape of the tree would be lost. A with child B and grandchild C
        // gives A B C end end end, while A with children B and C gives A B end C end end.
        Float(-1.0f); // end of children
    }
    std::uint64_t value = 14695981039346656037ull;
};

// A leaf without a root gives the hash's starting value.
inline std::uint64_t GeometryHash(const GeneratedLeaf& leaf) {
    Hash h;
    if (leaf.root)
        h.Stem(*leaf.root);
    return h.value;
}

// Width and height are not part of the hash, so the same bytes arranged in another image size give
// the same value.
inline std::uint64_t PixelHash(const graphics::DrawingSurface& image) {
    Hash h;
    h.Bytes(image.pixels.data(), image.pixels.size());
    return h.value;
}

} // namespace leaftest
