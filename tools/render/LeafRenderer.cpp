// Generation and file output for frondel-render.
#include "LeafRenderer.h"

#include "AtomicFile.h"
#include "Canvas.h"
#include "FillGeneratedStem.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "Random.h"
#include "SurfaceImages.h"
#include "SvgExport.h"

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

} // namespace

std::string LeafRenderer::OutputName(const std::string& file, int index) const {
    return options.variants > 1 ? VariantFileName(file, index) : file;
}

bool LeafRenderer::Write(const std::string& path, const std::string& bytes) {
    std::string error;
    if (WriteFileAtomically(path, bytes, &error))
        return true;
    std::fprintf(stderr, "frondel-render: cannot write %s\n", error.c_str());
    return false;
}

bool LeafRenderer::WriteDocumentOutputs() {
    if (!options.save.empty() && !Write(options.save, DocumentText(document)))
        return false;
    if (!options.params.empty()) {
        std::string error;
        if (!document.root) {
            std::fprintf(stderr, "frondel-render: the leaf has no stem level for --params\n");
            return false;
        }
        if (!ExportParameterCurves(*document.root, options.params, &error)) {
            std::fprintf(stderr, "frondel-render: cannot write %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

bool LeafRenderer::RenderVariant(std::uint32_t seed, int index) {
    auto started = std::chrono::steady_clock::now();
    Random::SRand(seed);
    // Geometry always comes from the editor's target; a larger outline image gets the same
    // strokes drawn with scaled points.
    graphics::Canvas target(kTargetWidth, kTargetHeight);
    target.Clear(255);
    graphics::Canvas scaled(0, 0);
    LeafGenerator generator;
    if (options.scale > 1 && !options.outline.empty()) {
        scaled = graphics::Canvas(kTargetWidth * options.scale, kTargetHeight * options.scale);
        scaled.Clear(255);
        generator.SetStrokeSurface(&scaled, static_cast<float>(options.scale));
    }
    GeneratedLeaf leaf = generator.Generate(document, target);
    const graphics::DrawingSurface& outline = options.scale > 1 ? scaled : target;
    if (leaf.truncated)
        std::fprintf(stderr,
                     "frondel-render: warning: seed %u: growth stopped at the %s limit; "
                     "the leaf is incomplete\n",
                     seed, leaf.LimitName());

    bool ok = true;
    if (!options.svg.empty())
        ok = ok &&
             Write(OutputName(options.svg, index), LeafSvgText(leaf, kTargetWidth, kTargetHeight));
    if (ok && (!options.png.empty() || !options.sheet.empty())) {
        graphics::Canvas filled(kTargetWidth * options.scale, kTargetHeight * options.scale);
        filled.Clear(0);
        if (leaf.root) {
            SetScale(*leaf.root, static_cast<float>(options.scale));
            FillGeneratedStem(*leaf.root, filled);
            SetScale(*leaf.root, 1.0f);
        }
        PngImage image = SurfaceToPng(filled);
        if (!options.png.empty())
            ok = Write(OutputName(options.png, index), EncodePng(image));
        if (!options.sheet.empty())
            sheetImages.push_back(std::move(image));
    }
    if (ok && !options.outline.empty())
        ok = Write(OutputName(options.outline, index), EncodePng(SurfaceToPng(outline)));
    if (options.stats) {
        auto ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        std::printf("{\"seed\": %u, \"stems\": %d, \"truncated\": %s, \"milliseconds\": %.3f}\n",
                    seed, leaf.stemCount, leaf.truncated ? "true" : "false", ms);
        std::fflush(stdout);
    }
    return ok;
}

bool LeafRenderer::WriteSheet() {
    if (options.sheet.empty())
        return true;
    return Write(options.sheet, EncodePng(ContactSheet(sheetImages)));
}
