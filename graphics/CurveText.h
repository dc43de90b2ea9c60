// The two text forms of a curve: its XML element inside leaf files, and an SVG path element.
#pragma once

#include "BezierPath.h"
#include "Element.h"

#include <string>
#include <string_view>

namespace graphics {

// " x=\"..\" y=\"..\" randx=\"..\" randy=\"..\" " with two decimals.
std::string PointAttributes(const BezierPoint& point);
// Sets x, y, randx and randy from those attributes of the element that are present.
void ReadPointAttributes(const xml::Element& element, BezierPoint& point);

// The curve element named `name`, indented for a stem element of a leaf file.
std::string WriteCurveXml(std::string_view name, const BezierPath& path);
// Replaces the path's points and segments with those of a curve element.
void ReadCurveXml(const xml::Element& element, BezierPath& path);

// One SVG path element; y is written as height - y unless height is -1. A fill whose alpha
// lies between 0 and 255 gets a fill-opacity.
std::string PathToSvg(const BezierPath& path, float height);

// "#" and the colour's three low bytes, lowest first, as two hexadecimal digits each.
std::string SvgColour(std::uint32_t colour);

} // namespace graphics
