// Renders one leaf document to the files frondel-render was asked for.
#pragma once

#include "LeafDocument.h"
#include "PngImage.h"
#include "RenderOptions.h"

#include <cstdint>
#include <string>
#include <vector>

class LeafRenderer {
public:
    // The editor's drawing target; the PNG scale only changes how many pixels are drawn.
    static constexpr int kTargetWidth = 680;
    static constexpr int kTargetHeight = 500;

    LeafRenderer(LeafDocument& document, const RenderOptions& options)
        : document(document), options(options) {}

    // --save and --params: outputs of the document itself. False when one cannot be written.
    bool WriteDocumentOutputs();
    // Generates from a seed and writes that variant's SVG and PNGs.
    bool RenderVariant(std::uint32_t seed, int index);
    // --sheet: all filled leaves rendered so far in one grid.
    bool WriteSheet();

private:
    std::string OutputName(const std::string& file, int index) const;
    bool Write(const std::string& path, const std::string& bytes);

    LeafDocument& document;
    const RenderOptions& options;
    std::vector<PngImage> sheetImages;
};
