// Renders one leaf document to the files frondel-render was asked for.
#pragma once

#include "ContactSheet.h"
#include "GeneratedLeaf.h"
#include "LeafDocument.h"
#include "RenderOptions.h"
#include "SvgExport.h"

#include <cstdint>
#include <string>
#include <vector>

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
    // Generates from a seed and writes that variant's SVG and PNGs.
    bool RenderVariant(std::uint32_t seed, int index);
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
    bool WriteVariantSvg(const GeneratedLeaf& leaf, const SvgView& view, int index);
    bool WriteExportPicture(const GeneratedLeaf& leaf, const SvgView& view, std::uint32_t seed,
                            int index);
    bool WritePreview(GeneratedLeaf& leaf, int index);
    void PrintStats(std::uint32_t seed, const GeneratedLeaf& leaf, double milliseconds,
                    std::size_t firstOutput) const;

    LeafDocument& document;
    const RenderOptions& options;
    ContactSheet sheet;
    bool sheetRefused = false;
    std::vector<std::string> written;
    int lastStems = 0;
};
