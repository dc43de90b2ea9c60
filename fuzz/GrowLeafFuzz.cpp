// libFuzzer target for the cost of growth: any parsed leaf file grows, fills and exports as
// the editor's Refresh and Export do. The budgets are a twentieth of the defaults, so a leaf
// that reaches them ends in a fraction of a second; one that runs into -timeout does work the
// budgets do not count.
#include "Encoding.h"
#include "FillGeneratedStem.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "Random.h"
#include "SvgExport.h"
#include "Xml.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xml::SetCurrentEncoding(xml::EncodingUtf8);
    xml::ParseResult parsed =
        xml::ParseData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.element.IsEmpty())
        return 0;
    LeafDocument document;
    LoadDocument(document, parsed.element);
    GenerationLimits defaults;
    GenerationLimits limits;
    limits.maxWalkLength = defaults.maxWalkLength / 20;
    limits.maxPoints = defaults.maxPoints / 20;
    graphics::DrawingSurface outline(680, 500), filled(680, 500);
    outline.Clear(255);
    filled.Clear(0);
    Random::SRand(size);
    GeneratedLeaf leaf = LeafGenerator(limits).Generate(document, outline);
    FillGeneratedStem(leaf, filled);
    static_cast<void>(LeafSvgText(leaf, 680, 500));
    return 0;
}
