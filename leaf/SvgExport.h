// SVG files of a generated leaf, of a level's parameter curves and of an edited curve.
#pragma once

#include "BezierPath.h"
#include "GeneratedLeaf.h"
#include "StemLevel.h"

#include <array>
#include <string>

// Document header with the given view box size ("0 0 width height") on the 20 by 16 cm page
// the parameter-curve files have always had.
std::string SvgHeader(int viewWidth, int viewHeight);
// The leaf export's header: a quarter millimetre per unit, so the page keeps the view box's
// aspect and no viewer letterboxes or squeezes it (680 by 500: 170mm by 125mm).
std::string LeafSvgHeader(int viewWidth, int viewHeight);

// Which outlines of a stem tree StemSvg writes.
enum class StemSvgMode {
    Full = 0,   // blade and vein of each stem, every sub stem in a group of its own
    Blades = 1, // blades only, no groups
    Veins = 2,  // veins only, no groups
};

// The path elements of a stem tree.
std::string StemSvg(const GeneratedStem& node, int height, StemSvgMode mode);

// The leaf export text; the view box is the drawing target's size, y written as height - y.
std::string LeafSvgText(const GeneratedLeaf& leaf, int width, int height);
// A framing of the leaf export: the view box size and the affine map from the picture as
// exported (y written as height - y) into that box, as SVG's matrix(a b c d e f).
struct SvgView {
    int width = 0;
    int height = 0;
    std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};
};
// The leaf export text seen through a view: its view box, the content inside a transform.
std::string LeafSvgText(const GeneratedLeaf& leaf, int height, const SvgView& view);
bool ExportSvg(const GeneratedLeaf& leaf, const std::string& path, int width = 680,
               int height = 500, std::string* error = nullptr);

// The six main parameter curves of a level as files in folder (the editor uses "svg/params").
bool ExportParameterCurves(const StemLevel& level, const std::string& folder = "svg/params",
                           std::string* error = nullptr);
// The curve being edited, as "svg/parameter.svg" (or the given file).
bool ExportEditedCurve(const graphics::BezierPath& path,
                       const std::string& file = "svg/parameter.svg", std::string* error = nullptr);
