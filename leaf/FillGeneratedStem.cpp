// Filling generated stems into the leaf image.
#include "FillGeneratedStem.h"

#include "Raster.h"

// Paints depth first: a stem's own outlines are flattened and filled before its sub stems, and the
// leaf overload starts this at the root.
void FillGeneratedStem(GeneratedStem& node, graphics::DrawingSurface& image) {
    if (node.blade) {
        node.blade->Flatten();
        graphics::FillPolygon(image, node.blade->polyline, LeafImageBladeFill);
    }
    if (node.vein) {
        node.vein->Flatten();
        graphics::FillPolygon(image, node.vein->polyline, LeafImageVeinFill);
    }
    // The cursor belongs to this node's own collection, so the recursive calls leave it alone.
    node.children.BeginForward();
    while (GeneratedStem* child = node.children.NextForward())
        FillGeneratedStem(*child, image);
}

void FillGeneratedStem(GeneratedLeaf& leaf, graphics::DrawingSurface& image) {
    if (leaf.root)
        FillGeneratedStem(*leaf.root, image);
}
