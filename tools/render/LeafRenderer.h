// Renders one leaf document to the files frondel-render was asked for.
#pragma once

#include "ContactSheet.h"
#include "GeneratedLeaf.h"
#include "LeafDocument.h"
#include "Random.h"
#include "RenderOptions.h"
#include "SvgExport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct GrownVariant;

enum class RenderStatus { Done, OutputFailed, UsageError };

class LeafRenderer {
public:
    // The editor's drawing target; the PNG scale only changes how many pixels are drawn.
    static constexpr int kTargetWidth = 680;
    static constexpr int kTargetHeight = 500;
    static constexpr int kMaxPictureSide = 8192; // pixels of an export picture side

    LeafRenderer(LeafDocument& document, const RenderOptions& options)
        : document(document), options(options), sheet(options.variants, options.scale) {}

    // --save and --params: outputs of the document itself.
    RenderStatus WriteDocumentOutputs();
    // Variants 0 to count - 1 from seeds seed, seed + 1, ..., each generated and its SVG and
    // PNGs written. With options.jobs above 1 they grow on that many threads (each with a copy
    // of the document) and are written in order, as one thread writes them. `done` hears the
    // number of variants written so far after each. False at the first failed output.
    bool RenderVariants(std::uint32_t seed, int count, const std::function<void(int)>& done);
    // --sheet: the export pictures rendered so far in one grid.
    bool WriteSheet();

    // Files written so far, in order, and stems of the last variant grown.
    const std::vector<std::string>& Written() const { return written; }
    int LastStemCount() const { return lastStems; }
    // A variant failed because the sheet would pass its size limit: a usage error.
    bool SheetRefused() const { return sheetRefused; }

private:
    std::string OutputName(const std::string& file, int index) const;
    bool Write(const std::string& path, const std::string& bytes);
    const StemLevel* ParamsLevel() const;
    bool RenderVariant(std::uint32_t seed, int index);
    // Growing and encoding touch only `from`, `random` and the result, so variants can grow
    // on several threads; writing them (Emit) stays on the calling thread, in order.
    GrownVariant Grow(LeafDocument& from, Random::Source& random, std::uint32_t seed,
                      int index) const;
    void AddVariantSvg(const GeneratedLeaf& leaf, const SvgView& view, GrownVariant& out) const;
    void AddExportPicture(const GeneratedLeaf& leaf, const SvgView& view, GrownVariant& out) const;
    void AddSvgAndPicture(const GeneratedLeaf& leaf, const SvgView& view, GrownVariant& out) const;
    void AddPreview(GeneratedLeaf& leaf, GrownVariant& out) const;
    bool Emit(GrownVariant& variant);
    bool Place(GrownVariant& variant);
    bool RenderInParallel(std::uint32_t seed, int count, int jobs,
                          const std::function<void(int)>& done);
    void PrintStats(const GrownVariant& variant, double milliseconds,
                    std::size_t firstOutput) const;

    LeafDocument& document;
    const RenderOptions& options;
    ContactSheet sheet;
    bool sheetRefused = false;
    std::vector<std::string> written;
    int lastStems = 0;
    bool spareCore = false; // variants grow one at a time: the SVG text may take a thread
};
