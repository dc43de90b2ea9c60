// SVG files of a generated leaf, of a level's parameter curves and of an edited curve.
#pragma once

#include "BezierPath.h"
#include "GeneratedLeaf.h"
#include "StemLevel.h"

#include <string>

// Document header with the given view box size ("0 0 width height").
std::string SvgHeader(int viewWidth, int viewHeight);

// The path elements of a stem tree: mode 0 full, 1 blades only, 2 veins only.
std::string StemSvg(const GeneratedStem& node, int height, int mode);

// The leaf export text; the view box is the drawing target's size, y written as height - y.
std::string LeafSvgText(const GeneratedLeaf& leaf, int width, int height);
bool ExportSvg(const GeneratedLeaf& leaf, const std::string& path, int width = 680,
               int height = 500, std::string* error = nullptr);

// The six main parameter curves of a level as files in folder (the editor uses "svg/params").
bool ExportParameterCurves(const StemLevel& level, const std::string& folder = "svg/params",
                           std::string* error = nullptr);
// The curve being edited, as "svg/parameter.svg" (or the given file).
bool ExportEditedCurve(const graphics::BezierPath& path,
                       const std::string& file = "svg/parameter.svg", std::string* error = nullptr);
