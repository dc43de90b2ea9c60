// Fills a generated leaf into an image: blades, then veins over them, children over parents.
#pragma once

#include "DrawingSurface.h"
#include "GeneratedLeaf.h"

#include <cstdint>

constexpr std::uint32_t LeafImageBladeFill = 0xff208005u;
constexpr std::uint32_t LeafImageVeinFill = 0xff602502u;

void FillGeneratedStem(GeneratedStem& node, graphics::DrawingSurface& image);
// Does nothing for an empty leaf.
void FillGeneratedStem(GeneratedLeaf& leaf, graphics::DrawingSurface& image);
