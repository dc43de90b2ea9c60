// Generation and file output for frondel-render.
#include "LeafRenderer.h"

#include "AtomicFile.h"
#include "DocumentCopy.h"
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

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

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

// One variant grown and encoded but not yet written: what it prints and writes, in order.
struct GrownVariant {
    struct Step {
        std::string path, bytes; // a file to write,
        std::string error;       // or a message that ends the variant's output,
        bool sheet = false;      // or where the export picture joins the sheet
    };
    std::uint32_t seed = 0;
    int index = 0;
    int stems = 0;
    bool truncated = false;
    std::string warning;
    std::vector<Step> steps;
    PngImage sheetImage;
    double milliseconds = 0; // growing and encoding
    bool Failed() const { return !steps.empty() && !steps.back().error.empty(); }
    std::size_t Bytes() const {
        std::size_t bytes = sheetImage.rgba.size();
        for (const Step& step : steps)
            bytes += step.bytes.size();
        return bytes;
    }
    void File(std::string path, std::string bytes) {
        steps.push_back({std::move(path), std::move(bytes), "", false});
    }
    void Fail(std::string message) { steps.push_back({"", "", std::move(message), false}); }
};

namespace {

std::string Printed(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

double MillisecondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
        .count();
}

} // namespace

// Without framing options the SVG is the editor's export, byte for byte.
void LeafRenderer::AddVariantSvg(const GeneratedLeaf& leaf, const SvgView& view,
                                 GrownVariant& out) const {
    if (options.svg.empty())
        return;
    std::string text = options.frame.Any() ? LeafSvgText(leaf, kTargetHeight, view)
                                           : LeafSvgText(leaf, kTargetWidth, kTargetHeight);
    out.File(OutputName(options.svg, out.index), std::move(text));
}

void LeafRenderer::AddExportPicture(const GeneratedLeaf& leaf, const SvgView& view,
                                    GrownVariant& out) const {
    if (options.png.empty() && options.sheet.empty())
        return;
    if (view.width * options.scale > kMaxPictureSide ||
        view.height * options.scale > kMaxPictureSide) {
        out.Fail(Printed("frondel-render: seed %u: the picture would be %d by %d pixels, more "
                         "than %d a side (give a smaller --size or --scale)\n",
                         out.seed, view.width * options.scale, view.height * options.scale,
                         kMaxPictureSide));
        return;
    }
    const PngSettings settings = PngSettings::ForPictureScale(options.scale);
    if (options.sheet.empty()) { // encoded from cairo's rows; no image is kept
        std::optional<std::string> png =
            DrawExportPng(leaf, kTargetHeight, view, options.scale, settings);
        if (!png)
            out.Fail(Printed("frondel-render: seed %u: cairo could not draw the picture\n",
                             out.seed));
        else
            out.File(OutputName(options.png, out.index), std::move(*png));
        return;
    }
    PngImage image = DrawExportPicture(leaf, kTargetHeight, view, options.scale);
    if (image.width == 0) {
        out.Fail(Printed("frondel-render: seed %u: cairo could not draw the picture\n", out.seed));
        return;
    }
    if (!options.png.empty())
        out.File(OutputName(options.png, out.index), EncodePng(image, settings));
    out.sheetImage = std::move(image);
    out.steps.push_back({"", "", "", true});
}

// Both read the grown leaf only. With a core to spare the SVG text is built on a thread of its
// own while cairo draws and the PNG is encoded; its file still comes first.
void LeafRenderer::AddSvgAndPicture(const GeneratedLeaf& leaf, const SvgView& view,
                                    GrownVariant& out) const {
    bool picture = !options.png.empty() || !options.sheet.empty();
    if (!spareCore || options.svg.empty() || !picture) {
        AddVariantSvg(leaf, view, out);
        if (!out.Failed())
            AddExportPicture(leaf, view, out);
        return;
    }
    GrownVariant svg;
    svg.index = out.index;
    std::thread text([&] { AddVariantSvg(leaf, view, svg); });
    GrownVariant drawn;
    drawn.seed = out.seed;
    drawn.index = out.index;
    AddExportPicture(leaf, view, drawn);
    text.join();
    for (auto* part : {&svg, &drawn})
        for (GrownVariant::Step& step : part->steps)
            out.steps.push_back(std::move(step));
    out.sheetImage = std::move(drawn.sheetImage);
}

// The editor's preview picture: the filled leaf from its own rasterizer and colours.
void LeafRenderer::AddPreview(GeneratedLeaf& leaf, GrownVariant& out) const {
    if (options.preview.empty())
        return;
    graphics::DrawingSurface filled(kTargetWidth * options.scale, kTargetHeight * options.scale);
    filled.Clear(0);
    if (leaf.root) {
        SetScale(*leaf.root, static_cast<float>(options.scale));
        FillGeneratedStem(*leaf.root, filled);
        SetScale(*leaf.root, 1.0f);
    }
    out.File(OutputName(options.preview, out.index), EncodeSurfacePng(filled));
}

GrownVariant LeafRenderer::Grow(LeafDocument& from, Random::Source& random, std::uint32_t seed,
                                int index) const {
    auto started = std::chrono::steady_clock::now();
    GrownVariant out;
    out.seed = seed;
    out.index = index;
    random.SRand(seed);
    // Geometry always comes from the editor's target; a larger outline image gets the same
    // strokes drawn with scaled points. Only the outline image reads the strokes' pixels:
    // without one they go to an empty surface, which takes none.
    graphics::DrawingSurface target(kTargetWidth, kTargetHeight);
    graphics::DrawingSurface scaled(0, 0);
    LeafGenerator generator;
    generator.SetRandomSource(&random);
    if (options.outline.empty()) {
        generator.SetStrokeSurface(&scaled, 1.0f);
    } else if (options.scale > 1) {
        scaled = graphics::DrawingSurface(kTargetWidth * options.scale, kTargetHeight * options.scale);
        scaled.Clear(255);
        generator.SetStrokeSurface(&scaled, static_cast<float>(options.scale));
    } else {
        target.Clear(255);
    }
    GeneratedLeaf leaf = generator.Generate(from, target);
    out.stems = leaf.stemCount;
    out.truncated = leaf.truncated;
    if (leaf.truncated)
        out.warning = Printed("frondel-render: warning: seed %u: growth stopped at the %s limit; "
                              "the leaf is incomplete\n",
                              seed, leaf.LimitName());
    if (leaf.root)
        Recolour(*leaf.root, options.colours);

    SvgView view = FrameView(leaf, options.frame, kTargetWidth, kTargetHeight);
    AddSvgAndPicture(leaf, view, out);
    if (!out.Failed())
        AddPreview(leaf, out);
    const graphics::DrawingSurface& outline = options.scale > 1 ? scaled : target;
    if (!out.Failed() && !options.outline.empty())
        out.File(OutputName(options.outline, index), EncodeSurfacePng(outline));
    out.milliseconds = MillisecondsSince(started);
    return out;
}

// Puts the variant's export picture on the sheet; false (with the reason said) when it
// does not fit.
bool LeafRenderer::Place(GrownVariant& variant) {
    std::string error;
    SheetPlacement placed = sheet.Place(variant.index, variant.sheetImage, variant.seed, &error);
    variant.sheetImage = {};
    if (placed != SheetPlacement::Placed)
        std::fprintf(stderr, "frondel-render: --sheet: %s\n", error.c_str());
    sheetRefused = placed == SheetPlacement::TooLarge;
    return placed == SheetPlacement::Placed;
}

// Prints and writes one grown variant; false when an output failed.
bool LeafRenderer::Emit(GrownVariant& variant) {
    auto started = std::chrono::steady_clock::now();
    std::size_t firstOutput = written.size();
    lastStems = variant.stems;
    std::fputs(variant.warning.c_str(), stderr);
    bool ok = true;
    for (GrownVariant::Step& step : variant.steps) {
        if (!step.error.empty()) {
            std::fputs(step.error.c_str(), stderr);
            ok = false;
        } else if (step.sheet) {
            ok = Place(variant);
        } else {
            ok = Write(step.path, step.bytes);
        }
        if (!ok)
            break;
    }
    if (options.stats)
        PrintStats(variant, variant.milliseconds + MillisecondsSince(started), firstOutput);
    return ok;
}

bool LeafRenderer::RenderVariant(std::uint32_t seed, int index) {
    GrownVariant variant = Grow(document, Random::Current(), seed, index);
    return Emit(variant);
}

bool LeafRenderer::RenderVariants(std::uint32_t seed, int count,
                                  const std::function<void(int)>& done) {
    int jobs = options.jobs > 0 ? options.jobs
                                : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    jobs = std::min(jobs, count);
    if (jobs > 1)
        return RenderInParallel(seed, count, jobs, done);
    spareCore = options.jobs == 0 && std::thread::hardware_concurrency() > 1; // one variant
    for (int k = 0; k < count; ++k) {
        if (!RenderVariant(seed + static_cast<std::uint32_t>(k), k))
            return false;
        done(k + 1);
    }
    return true;
}

namespace {

// Hands grown variants from the workers to the thread that writes them in order. Workers
// stay at most a few variants ahead, and fewer once the waiting ones hold many bytes
// (sheet pictures at a large scale), so memory stays bounded however many variants there are.
class VariantQueue {
public:
    static constexpr std::size_t kMaxWaitingBytes = std::size_t{256} << 20;

    VariantQueue(int count, int jobs) : ready(static_cast<std::size_t>(count)), jobs(jobs) {}

    // The next variant to grow, or -1 when all are taken or writing has stopped.
    int Take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
            bool roomy = waitingBytes < kMaxWaitingBytes && next < written + 4 * jobs;
            return stop || next >= Count() || next == written || roomy;
        });
        return stop || next >= Count() ? -1 : next++;
    }

    void Put(int k, GrownVariant variant) {
        std::lock_guard lock(mutex);
        waitingBytes += variant.Bytes();
        ready[static_cast<std::size_t>(k)] = std::move(variant);
        changed.notify_all();
    }

    // Variant k (the one after the last written), once grown.
    GrownVariant Wait(int k) {
        std::unique_lock lock(mutex);
        auto& slot = ready[static_cast<std::size_t>(k)];
        changed.wait(lock, [&] { return slot.has_value(); });
        GrownVariant variant = std::move(*slot);
        slot.reset();
        waitingBytes -= variant.Bytes();
        return variant;
    }

    // One more variant written; when it failed, no more are taken.
    void Written(bool ok) {
        std::lock_guard lock(mutex);
        ++written;
        stop = stop || !ok;
        changed.notify_all();
    }

private:
    int Count() const { return static_cast<int>(ready.size()); }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<GrownVariant>> ready;
    std::size_t waitingBytes = 0;
    int jobs, next = 0, written = 0;
    bool stop = false;
};

} // namespace

// Each worker grows from a document copy and a random source of its own; this thread writes
// the variants in order and stops everything at the first failure.
bool LeafRenderer::RenderInParallel(std::uint32_t seed, int count, int jobs,
                                    const std::function<void(int)>& done) {
    std::vector<std::unique_ptr<LeafDocument>> copies;
    for (int j = 0; j < jobs; ++j)
        copies.push_back(CopyDocument(document));
    VariantQueue queue(count, jobs);
    auto work = [&](LeafDocument& from) {
        Random::Source random;
        for (int k = queue.Take(); k >= 0; k = queue.Take()) {
            std::uint32_t variantSeed = seed + static_cast<std::uint32_t>(k);
            GrownVariant variant;
            try {
                variant = Grow(from, random, variantSeed, k);
            } catch (const std::bad_alloc&) {
                variant = GrownVariant{};
                variant.seed = variantSeed;
                variant.Fail(Printed("frondel-render: seed %u: out of memory\n", variantSeed));
            }
            queue.Put(k, std::move(variant));
        }
    };
    std::vector<std::thread> workers;
    for (auto& copy : copies)
        workers.emplace_back(work, std::ref(*copy));
    bool ok = true;
    for (int k = 0; k < count && ok; ++k) {
        GrownVariant variant = queue.Wait(k);
        ok = Emit(variant);
        queue.Written(ok);
        if (ok)
            done(k + 1);
    }
    for (std::thread& worker : workers)
        worker.join();
    return ok;
}

void LeafRenderer::PrintStats(const GrownVariant& variant, double milliseconds,
                              std::size_t firstOutput) const {
    std::string outputs;
    for (std::size_t i = firstOutput; i < written.size(); ++i)
        outputs += (outputs.empty() ? "" : ", ") + JsonString(written[i]);
    std::printf("{\"leaf\": %s, \"seed\": %u, \"stems\": %d, \"truncated\": %s, "
                "\"milliseconds\": %.3f, \"outputs\": [%s]}\n",
                JsonString(options.leafFile).c_str(), variant.seed, variant.stems,
                variant.truncated ? "true" : "false", milliseconds, outputs.c_str());
    std::fflush(stdout);
}

bool LeafRenderer::WriteSheet() {
    if (options.sheet.empty())
        return true;
    return Write(options.sheet, EncodePng(sheet.Finish()));
}
