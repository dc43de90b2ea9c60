// PNG encoding settings compared on the pictures frondel-render writes: every PNG in the
// folder given as the first argument is decoded once and encoded again with each setting,
// per scale group (the file name's prefix before the first '-', e.g. "s1", "s8"). Reports the
// time per group and the bytes it takes. bench/png-encoding.sh fills the folder and runs it.
#include "PngImage.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Reads the whole file into memory and lets libpng's simplified API decode it. When either the
// header or the pixels fail to read, the result is a default PngImage, which main tells apart by
// its width.
PngImage Decode(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    png_image image{};
    // libpng checks this field before it reads anything, so it must be set first.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {};
    // Set between the two read calls: the first fills in the size, the second converts to this
    // layout whatever the file stores. Four bytes a pixel and a row stride of 0 mean tightly
    // packed rows.
    image.format = PNG_FORMAT_RGBA;
    PngImage out(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
        out = {};
    png_image_free(&image);
    return out;
}

// Benchmarks keep pointers to these vectors until they run, so the map must outlive main's setup;
// map entries do not move when others are added.
std::map<std::string, std::vector<PngImage>> groups;

void BM_Encode(benchmark::State& state, const std::vector<PngImage>* images,
               PngSettings settings) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Restarted on every iteration, so the counter reports the size of one pass over the
        // group, not a sum that grows with the iteration count.
        bytes = 0;
        for (const PngImage& image : *images)
            bytes += EncodePng(image, settings).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

const char* FilterName(int filter) {
    switch (filter) {
    case PNG_FILTER_NONE: return "none";
    case PNG_FILTER_SUB: return "sub";
    case PNG_FILTER_UP: return "up";
    case PNG_FILTER_PAETH: return "paeth";
    default: return "all";
    }
}

const char* StrategyName(int strategy) {
    return strategy < 0 ? "libpng" : strategy == 3 ? "rle" : strategy == 1 ? "filtered" : "default";
}

void Register(const std::string& group, const std::vector<PngImage>& images) {
    auto add = [&](const std::string& name, PngSettings settings) {
        benchmark::RegisterBenchmark((group + "/" + name).c_str(), BM_Encode, &images, settings)
            ->Unit(benchmark::kMillisecond);
    };
    add("before:sub/level6/libpng", PngSettings{-1, PNG_FILTER_SUB, -1});
    add("chosen", PngSettings{});
    // 5 filters, 5 levels and 2 strategies give 50 benchmarks per group beside the two named
    // above, such as "s1/sub/level6/libpng".
    for (int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_PAETH,
                       PNG_ALL_FILTERS})
        for (int level : {1, 2, 3, 4, 6})
            for (int strategy : {-1, 3})
                add(std::string(FilterName(filter)) + "/level" + std::to_string(level) + "/" +
                        StrategyName(strategy),
                    PngSettings{level, filter, strategy});
}

} // namespace

int main(int argc, char** argv) {
    // Takes the benchmark options it knows out of argv, so that only the folder should be left for
    // the count below.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_bench [benchmark options] FOLDER_OF_PNGS\n");
        return 2;
    }
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".png")
            continue;
        PngImage image = Decode(entry.path());
        // "s8-leaf.png" goes to group "s8"; a name without '-' becomes a group of its own, since
        // substr then takes all of it.
        if (image.width > 0)
            groups[name.substr(0, name.find('-'))].push_back(std::move(image));
    }
    for (const auto& [group, images] : groups)
        Register(group, images);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
