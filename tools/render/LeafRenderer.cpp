// Generation and file output for frondel-render.
#include "LeafRenderer.h"

#include "AtomicFile.h"
#include "DrawingSurface.h"
#include "ExportPicture.h"
#include "FillGeneratedStem.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "LeafView.h"
#include "Random.h"
#include "SurfaceImages.h"
#include "SvgExport.h"
#include "Windows1252Text.h"

#include <chrono>
#include <cstdio>

namespace {

// Draws the filled leaf at scale k: every outline is flattened with its points scaled.
void SetScale(GeneratedStem& node, float k) {
    for (auto* path : {node.blade.get(), node.vein.get()})
        if (path)
            path->xScale = path->yScale = k;
    for (int i = 0; i < node.children.End(); ++i)
        if (GeneratedStem* child = node.children.Slot(i))
            SetScale(*child, k);
}

// The export reads fill colours with red in the low byte; options give 0xAARRGGBB.
std::uint32_t ExportColour(std::uint32_t argb) {
    return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

void Recolour(GeneratedStem& node, const ColourOptions& colours) {
    if (node.blade && colours.blade)
        node.blade->fillColour = ExportColour(*colours.blade);
    if (node.vein && colours.vein)
        node.vein->fillColour = ExportColour(*colours.vein);
    for (int i = 0; i < node.children.End(); ++i)
        if (GeneratedStem* child = node.children.Slot(i))
            Recolour(*child, colours);
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

} // namespace

std::string LeafRenderer::OutputName(const std::string& file, int index) const {
    return options.variants > 1 ? VariantFileName(file, index) : file;
}

bool LeafRenderer::Write(const std::string& path, const std::string& bytes) {
    if (bytes.empty()) { // every output has a header; none means the PNG encoder gave up
        std::fprintf(stderr, "frondel-render: cannot encode %s\n", path.c_str());
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(path, bytes, &error)) {
        std::fprintf(stderr, "frondel-render: cannot write %s\n", error.c_str());
        return false;
    }
    written.push_back(path);
    return true;
}

// --level NAME: the first level of that name in list order, else of that id.
const StemLevel* LeafRenderer::ParamsLevel() const {
    if (options.level.empty())
        return document.root;
    for (auto* node = document.levels.FirstNode(); node; node = node->next)
        if (Windows1252ToUtf8(node->item->name) == options.level)
            return node->item;
    for (auto* node = document.levels.FirstNode(); node; node = node->next)
        if (std::to_string(node->item->id) == options.level)
            return node->item;
    return nullptr;
}

RenderStatus LeafRenderer::WriteDocumentOutputs() {
    if (!options.sheet.empty() && (!options.frame.fit || options.frame.width > 0)) {
        // Every picture has the target's size or --size: the sheet's size is known now.
        bool sized = options.frame.width > 0;
        std::string tooLarge = ContactSheet::CheckSize(
            options.variants, options.scale,
            (sized ? options.frame.width : kTargetWidth) * options.scale,
            (sized ? options.frame.height : kTargetHeight) * options.scale);
        if (!tooLarge.empty()) {
            std::fprintf(stderr, "frondel-render: --sheet: %s\n", tooLarge.c_str());
            return RenderStatus::UsageError;
        }
    }
    if (!options.save.empty() && !Write(options.save, DocumentText(document)))
        return RenderStatus::OutputFailed;
    if (options.params.empty())
        return RenderStatus::Done;
    const StemLevel* level = ParamsLevel();
    if (!level) {
        std::string names;
        for (auto* node = document.levels.FirstNode(); node; node = node->next)
            names += (names.empty() ? "" : ", ") + Windows1252ToUtf8(node->item->name);
        if (options.level.empty())
            std::fprintf(stderr, "frondel-render: the leaf has no stem level for --params\n");
        else
            std::fprintf(stderr, "frondel-render: no level named '%s' for --params (%s)\n",
                         options.level.c_str(), names.empty() ? "none" : names.c_str());
        return options.level.empty() ? RenderStatus::OutputFailed : RenderStatus::UsageError;
    }
    std::string error;
    if (!ExportParameterCurves(*level, options.params, &error)) {
        std::fprintf(stderr, "frondel-render: cannot write %s\n", error.c_str());
        return RenderStatus::OutputFailed;
    }
    written.push_back(options.params);
    return RenderStatus::Done;
}

// Without framing options the SVG is the editor's export, byte for byte.
bool LeafRenderer::WriteVariantSvg(const GeneratedLeaf& leaf, const SvgView& view, int index) {
    if (options.svg.empty())
        return true;
    std::string text = options.frame.Any() ? LeafSvgText(leaf, kTargetHeight, view)
                                           : LeafSvgText(leaf, kTargetWidth, kTargetHeight);
    return Write(OutputName(options.svg, index), text);
}

bool LeafRenderer::WriteExportPicture(const GeneratedLeaf& leaf, const SvgView& view,
                                      std::uint32_t seed, int index) {
    if (options.png.empty() && options.sheet.empty())
        return true;
    if (view.width * options.scale > kMaxPictureSide ||
        view.height * options.scale > kMaxPictureSide) {
        std::fprintf(stderr,
                     "frondel-render: seed %u: the picture would be %d by %d pixels, more than "
                     "%d a side (give a smaller --size or --scale)\n",
                     seed, view.width * options.scale, view.height * options.scale,
                     kMaxPictureSide);
        return false;
    }
    PngImage image = DrawExportPicture(leaf, kTargetHeight, view, options.scale);
    if (image.width == 0) {
        std::fprintf(stderr, "frondel-render: seed %u: cairo could not draw the picture\n", seed);
        return false;
    }
    if (!options.png.empty() && !Write(OutputName(options.png, index), EncodePng(image)))
        return false;
    std::string error;
    SheetPlacement placed = options.sheet.empty() ? SheetPlacement::Placed
                                                  : sheet.Place(index, image, seed, &error);
    if (placed != SheetPlacement::Placed)
        std::fprintf(stderr, "frondel-render: --sheet: %s\n", error.c_str());
    sheetRefused = placed == SheetPlacement::TooLarge;
    return placed == SheetPlacement::Placed;
}

// The editor's preview picture: the filled leaf from its own rasterizer and colours.
bool LeafRenderer::WritePreview(GeneratedLeaf& leaf, int index) {
    if (options.preview.empty())
        return true;
    graphics::DrawingSurface filled(kTargetWidth * options.scale, kTargetHeight * options.scale);
    filled.Clear(0);
    if (leaf.root) {
        SetScale(*leaf.root, static_cast<float>(options.scale));
        FillGeneratedStem(*leaf.root, filled);
        SetScale(*leaf.root, 1.0f);
    }
    return Write(OutputName(options.preview, index), EncodeSurfacePng(filled));
}

bool LeafRenderer::RenderVariant(std::uint32_t seed, int index) {
    auto started = std::chrono::steady_clock::now();
    std::size_t firstOutput = written.size();
    Random::SRand(seed);
    // Geometry always comes from the editor's target; a larger outline image gets the same
    // strokes drawn with scaled points.
    graphics::DrawingSurface target(kTargetWidth, kTargetHeight);
    target.Clear(255);
    graphics::DrawingSurface scaled(0, 0);
    LeafGenerator generator;
    if (options.scale > 1 && !options.outline.empty()) {
        scaled = graphics::DrawingSurface(kTargetWidth * options.scale, kTargetHeight * options.scale);
        scaled.Clear(255);
        generator.SetStrokeSurface(&scaled, static_cast<float>(options.scale));
    }
    GeneratedLeaf leaf = generator.Generate(document, target);
    lastStems = leaf.stemCount;
    if (leaf.truncated)
        std::fprintf(stderr,
                     "frondel-render: warning: seed %u: growth stopped at the %s limit; "
                     "the leaf is incomplete\n",
                     seed, leaf.LimitName());
    if (leaf.root)
        Recolour(*leaf.root, options.colours);

    SvgView view = FrameView(leaf, options.frame, kTargetWidth, kTargetHeight);
    bool ok = WriteVariantSvg(leaf, view, index) && WriteExportPicture(leaf, view, seed, index) &&
              WritePreview(leaf, index);
    const graphics::DrawingSurface& outline = options.scale > 1 ? scaled : target;
    if (ok && !options.outline.empty())
        ok = Write(OutputName(options.outline, index), EncodeSurfacePng(outline));
    if (options.stats)
        PrintStats(
            seed, leaf,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count(),
            firstOutput);
    return ok;
}

void LeafRenderer::PrintStats(std::uint32_t seed, const GeneratedLeaf& leaf, double milliseconds,
                              std::size_t firstOutput) const {
    std::string outputs;
    for (std::size_t i = firstOutput; i < written.size(); ++i)
        outputs += (outputs.empty() ? "" : ", ") + JsonString(written[i]);
    std::printf("{\"leaf\": %s, \"seed\": %u, \"stems\": %d, \"truncated\": %s, "
                "\"milliseconds\": %.3f, \"outputs\": [%s]}\n",
                JsonString(options.leafFile).c_str(), seed, leaf.stemCount,
                leaf.truncated ? "true" : "false", milliseconds, outputs.c_str());
    std::fflush(stdout);
}

bool LeafRenderer::WriteSheet() {
    if (options.sheet.empty())
        return true;
    return Write(options.sheet, EncodePng(sheet.Finish()));
}
