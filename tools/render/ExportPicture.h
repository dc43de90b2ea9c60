// The export picture: the leaf's SVG export drawn with cairo, the same Bezier outlines,
// paint order, colours and view, filled nonzero with analytic anti-aliasing.
#pragma once

#include "GeneratedLeaf.h"
#include "PngImage.h"
#include "SvgExport.h"

#include <optional>
#include <string>

// The picture at `scale` pixels per view unit; an empty image when cairo cannot make one.
PngImage DrawExportPicture(const GeneratedLeaf& leaf, int targetHeight, const SvgView& view,
                           int scale);

// The picture's PNG file bytes, converted a row at a time while encoding (no whole image is
// held); nothing when cairo cannot make the picture, no bytes when the encoder gives up.
std::optional<std::string> DrawExportPng(const GeneratedLeaf& leaf, int targetHeight,
                                         const SvgView& view, int scale,
                                         const PngSettings& settings);

// Premultiplied cairo pixels (ARGB32) as straight-alpha RGBA.
PngImage ImageOfSurface(struct _cairo_surface* surface);
