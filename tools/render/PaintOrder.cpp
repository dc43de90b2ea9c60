// The export's paint order over a generated stem tree.
#include "PaintOrder.h"

namespace {

enum class Part { Both, Blades, Veins };

using Painter = std::function<void(const graphics::BezierPath&)>;

void Walk(const GeneratedStem& node, Part part, const Painter& paint);

// A stem as painted from its parent: a combined one as two passes over its subtree.
void Stem(const GeneratedStem& node, Part part, const Painter& paint) {
    if (part != Part::Both || !node.combined) {
        Walk(node, part, paint);
        return;
    }
    Walk(node, Part::Blades, paint);
    Walk(node, Part::Veins, paint);
}

void Walk(const GeneratedStem& node, Part part, const Painter& paint) {
    if (part != Part::Veins && node.blade)
        paint(*node.blade);
    if (part != Part::Blades && node.vein)
        paint(*node.vein);
    for (int i = 0; i < node.children.End(); ++i)
        if (const GeneratedStem* child = node.children.Slot(i))
            Stem(*child, part, paint);
}

} // namespace

void ForEachPaintedPath(const GeneratedLeaf& leaf, const Painter& paint) {
    if (leaf.root)
        Stem(*leaf.root, Part::Both, paint);
}
