// The window background: a calm vertical wash of the window colour with the faint outline
// of a leaf in the empty right part, stored as an RGB JPEG at the window's size.
#pragma once

#include "ImageResource.h"
#include "ThemeColour.h"

#include <memory>

std::unique_ptr<vxr::ImageResource> PaintBackground(int width, int height, const Colour& base,
                                                    const Colour& drawing);
