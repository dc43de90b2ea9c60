// SVG files: the generated leaf as nested groups of path elements, and parameter curves.
#include "SvgExport.h"

#include "AtomicFile.h"
#include "CurveText.h"
#include "StemFields.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace {

// Builds each SVG document as a complete string before anything is written, then passes the
// finished texts to WriteAll. A leaf goes from LeafSvgText through LeafContent to StemSvg, which
// walks the stem tree recursively; a parameter curve goes through CurveFile. Both routes put path
// data between a header made by Header and a closing svg tag. The leaf, level and curves are only
// read.
constexpr const char* kDoctype = "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                 "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";

constexpr const char* kFrameLine =
    "<rect x='0' y='0' width='512' height='256' "
    "style='stroke-width:1;stroke-opacity:0.5;stroke:black;fill:none' />\n";

// A stem may lack a blade or a vein; a null path adds nothing, so StemSvg can pass its pointers
// unchecked.
void AppendPath(std::string& out, const graphics::BezierPath* path, int height) {
    if (path)
        out += graphics::PathToSvg(*path, static_cast<float>(height));
}

// Writes every file it can; the first failure is reported after the others were tried.
bool WriteAll(const std::vector<std::pair<std::string, std::string>>& files, std::string* error) {
    bool all = true;
    for (const auto& [name, text] : files) {
        std::string reason;
        // The write stands first in the condition so that it still runs once all is false. With
        // the operands swapped, the first failure would stop every later file from being written.
        if (!WriteFileAtomically(name, text, &reason) && all) {
            all = false;
            if (error)
                *error = reason;
        }
    }
    return all;
}

std::string Header(int viewWidth, int viewHeight, const std::string& width,
                   const std::string& height) {
    std::string viewBox = "0 0 " + std::to_string(viewWidth) + " " + std::to_string(viewHeight);
    return std::string(kDoctype) + "<svg width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"" + viewBox +
           "\"  xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n";
}

// A length of view-box units at a quarter millimetre each, e.g. "170mm" or "170.25mm".
std::string QuarterMillimetres(int units) {
    static const char* const kQuarters[] = {"", ".25", ".5", ".75"};
    // Clamping to 0 keeps the remainder within 0 to 3, the range of the table. For 681 units, 681
    // / 4 is 170 and the remainder 1 picks ".25", giving "170.25mm".
    units = std::max(units, 0);
    return std::to_string(units / 4) + kQuarters[units % 4] + "mm";
}

// The 256 used to flip y must match the view box height in the header and the height of the frame
// rectangle, or the curve would shift against its box.
std::string CurveFile(const graphics::BezierPath& path, bool frame) {
    return SvgHeader(512, 256) + graphics::PathToSvg(path, 256.0f) + (frame ? kFrameLine : "") +
           "</svg>";
}

// The path elements and groups of the leaf export, between header and closing tag.
std::string LeafContent(const GeneratedLeaf& leaf, int height) {
    // A combined root is walked twice, so every blade in the tree comes before the first vein. SVG
    // paints later elements over earlier ones, which keeps the veins visible on top.
    if (leaf.root && leaf.root->combined)
        return "<g id=\"rootblade\">" + StemSvg(*leaf.root, height, StemSvgMode::Blades) + "</g>" +
               "<g id=\"rootvein\">" + StemSvg(*leaf.root, height, StemSvgMode::Veins) + "</g>";
    return leaf.root ? StemSvg(*leaf.root, height, StemSvgMode::Full) : std::string();
}

// The shortest text that reads back as the same double, whatever the locale.
std::string ShortestText(double value) {
    // The longest shortest form of a double has 24 characters, so the buffer cannot run out.
    // to_chars writes no terminator, hence the length taken from result.ptr.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

std::string SvgHeader(int viewWidth, int viewHeight) {
    return Header(viewWidth, viewHeight, "20cm", "16cm");
}

std::string LeafSvgHeader(int viewWidth, int viewHeight) {
    return Header(viewWidth, viewHeight, QuarterMillimetres(viewWidth),
                  QuarterMillimetres(viewHeight));
}

std::string StemSvg(const GeneratedStem& node, int height, StemSvgMode mode) {
    using enum StemSvgMode;
    std::string out;
    if (mode != Veins)
        AppendPath(out, node.blade.get(), height);
    if (mode != Blades)
        AppendPath(out, node.vein.get(), height);
    // End() bounds the slot indices and is not a count of children, since slots can be empty.
    for (int i = 0; i < node.children.End(); ++i) {
        const GeneratedStem* child = node.children.Slot(i);
        if (!child)
            continue;
        // In Blades or Veins mode the whole subtree is written flat, and the combined flags of
        // deeper stems no longer matter.
        if (mode != Full)
            out += StemSvg(*child, height, mode);
        else if (child->combined)
            out += "<g>\n" + StemSvg(*child, height, Blades) + "</g>\n<g>\n" +
                   StemSvg(*child, height, Veins) + "</g>\n";
        else
            out += "<g>\n" + StemSvg(*child, height, Full) + "</g>\n";
    }
    return out;
}

std::string LeafSvgText(const GeneratedLeaf& leaf, int width, int height) {
    return LeafSvgHeader(width, height) + LeafContent(leaf, height) + "</svg>";
}

// height still flips y for the drawing itself, while view.height only sizes the page and view box,
// so the two may differ.
std::string LeafSvgText(const GeneratedLeaf& leaf, int height, const SvgView& view) {
    std::string transform;
    for (double value : view.matrix)
        transform += (transform.empty() ? "" : " ") + ShortestText(value);
    return LeafSvgHeader(view.width, view.height) + "<g transform=\"matrix(" + transform + ")\">" +
           LeafContent(leaf, height) + "</g></svg>";
}

bool ExportSvg(const GeneratedLeaf& leaf, const std::string& path, int width, int height,
               std::string* error) {
    return WriteAll({{path, LeafSvgText(leaf, width, height)}}, error);
}

bool ExportParameterCurves(const StemLevel& level, const std::string& folder, std::string* error) {
    // An empty folder stays empty, which keeps the names relative to the working directory; adding
    // a slash would point them at the root.
    std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::pair<std::string, std::string>> files;
    for (const CurveField& field : CurveFields())
        if (field.paramsFile)
            files.emplace_back(dir + field.paramsFile, CurveFile(*(level.*field.member), true));
    return WriteAll(files, error);
}

bool ExportEditedCurve(const graphics::BezierPath& path, const std::string& file,
                       std::string* error) {
    return WriteAll({{file, CurveFile(path, false)}}, error);
}
