// PNG encoding settings compared on the pictures frondel-render writes (export picture,
// preview and outline) of the shipped leaves and the dense bench leaf: time per set of
// pictures and the bytes they take. bench/png-encoding.sh runs it next to whole processes.
#include "DrawingSurface.h"
#include "ExportPicture.h"
#include "FillGeneratedStem.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "LeafView.h"
#include "PngImage.h"
#include "Random.h"
#include "SurfaceImages.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Pictures {
    std::vector<PngImage> images; // export pictures, previews and outlines of every leaf
};

std::vector<std::string> LeafFiles() {
    std::vector<std::string> files = {std::string(FRONDEL_ASSETS_DIR) + "/new.leaf.xml"};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(FRONDEL_ASSETS_DIR) + "/examples"))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path().string());
    std::string dense = std::string(FRONDEL_BENCH_DIR) + "/dense.leaf.xml";
    if (std::filesystem::exists(dense))
        files.push_back(dense);
    return files;
}

const Pictures& AllPictures() {
    static const Pictures pictures = [] {
        Pictures out;
        for (const std::string& file : LeafFiles()) {
            LeafLoadResult loaded = OpenDocument(file, 1);
            if (!loaded.document) {
                std::fprintf(stderr, "%s", loaded.error.c_str());
                continue;
            }
            Random::SRand(1);
            graphics::DrawingSurface outline(680, 500);
            outline.Clear(255);
            GeneratedLeaf leaf = Generate(*loaded.document, outline);
            graphics::DrawingSurface filled(680, 500);
            filled.Clear(0);
            if (leaf.root)
                FillGeneratedStem(*leaf.root, filled);
            out.images.push_back(DrawExportPicture(leaf, 500, FrameView(leaf, {}, 680, 500), 1));
            out.images.push_back(SurfaceToPng(filled));
            out.images.push_back(SurfaceToPng(outline));
        }
        return out;
    }();
    return pictures;
}

void BM_Encode(benchmark::State& state, PngSettings settings) {
    const Pictures& pictures = AllPictures();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const PngImage& image : pictures.images)
            bytes += EncodePng(image, settings).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

const char* FilterName(int filter) {
    switch (filter) {
    case 0x08: return "none";
    case 0x10: return "sub";
    case 0x20: return "up";
    case 0x80: return "paeth";
    default: return "all";
    }
}

const char* StrategyName(int strategy) {
    return strategy < 0 ? "libpng" : strategy == 3 ? "rle" : strategy == 1 ? "filtered" : "default";
}

int Register() {
    benchmark::RegisterBenchmark("Encode/before:sub/level6/libpng", BM_Encode,
                                 PngSettings{-1, 0x10, -1})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Encode/chosen", BM_Encode, PngSettings{})
        ->Unit(benchmark::kMillisecond);
    for (int filter : {0x08, 0x10, 0x20, 0x80, 0xf8})
        for (int level : {1, 2, 3, 4, 6})
            for (int strategy : {-1, 3}) {
                std::string name = std::string("Encode/") + FilterName(filter) + "/level" +
                                   std::to_string(level) + "/" + StrategyName(strategy);
                benchmark::RegisterBenchmark(name.c_str(), BM_Encode,
                                             PngSettings{level, filter, strategy})
                    ->Unit(benchmark::kMillisecond);
            }
    return 0;
}

const int registered = Register();

} // namespace
