// One grown stem of a generated leaf: its closed blade and vein outlines and its sub stems.
#pragma once

#include "BezierPath.h"
#include "PointerCollection.h"

#include <cstdint>
#include <memory>
#include <vector>

class GeneratedStem {
public:
    // Fill colours the closed outlines carry into the SVG export (the leaf image is painted
    // with its own colours, FillGeneratedStem.h).
    static constexpr std::uint32_t BladeOutlineFill = 0xff208000u;
    static constexpr std::uint32_t VeinOutlineFill = 0xff104080u;

    GeneratedStem() = default;
    GeneratedStem(const GeneratedStem&) = delete;
    GeneratedStem& operator=(const GeneratedStem&) = delete;

    // Appends a sub stem (null is ignored) and takes ownership of it.
    GeneratedStem* AddChild(std::unique_ptr<GeneratedStem> child);

    std::unique_ptr<graphics::BezierPath> blade; // null when the level has no blade
    std::unique_ptr<graphics::BezierPath> vein;  // null when the level has no vein
    bool combined = false;
    // Sub stems in growth order. Walk them with the collection's own cursor
    // (BeginForward / NextForward) or Get(n); the entries are owned by this node.
    PointerCollection<GeneratedStem> children{50, 50};

private:
    std::vector<std::unique_ptr<GeneratedStem>> owned;
};
