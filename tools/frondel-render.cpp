// frondel-render: grows a leaf file into SVG and PNG images without a window.
#include "FillGeneratedStem.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "Random.h"
#include "render/LeafRenderer.h"
#include "render/RenderOptions.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitOutput = 1;
constexpr int kExitLeafFile = 255;

std::uint32_t ClockMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void ShowProgress(int done, int total) {
    const int width = 40;
    int filled = total > 0 ? done * width / total : width;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), done, total);
    if (done == total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "frondel-render: %s (try --help)\n", parsed.error.c_str());
        return kExitUsage;
    }
    const RenderOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(RenderUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("frondel-render %s\n", FRONDEL_VERSION);
        return 0;
    }

    LeafLoadResult loaded = OpenDocument(options.leafFile, ClockMilliseconds());
    if (!loaded.document) {
        std::fprintf(stderr, "%s", loaded.error.c_str());
        return kExitLeafFile;
    }
    std::uint32_t seed = options.seed.value_or(ClockMilliseconds());

    LeafRenderer renderer(*loaded.document, options);
    if (!renderer.WriteDocumentOutputs())
        return kExitOutput;
    bool progress = options.variants > 1 && ::isatty(STDERR_FILENO);
    for (int k = 0; k < options.variants; ++k) {
        if (!renderer.RenderVariant(seed + static_cast<std::uint32_t>(k), k))
            return kExitOutput;
        if (progress)
            ShowProgress(k + 1, options.variants);
    }
    return renderer.WriteSheet() ? 0 : kExitOutput;
}
