// Time to grow and to fill a leaf, per leaf and per stem, for the default leaf and the example
// leaves; the cyclic runs show that cost grows linearly with the number of stems. The dense leaf
// (about 5000 stems) is grown by the product and by the tests' literal reference generator.
#include "FillGeneratedStem.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "Random.h"
#include "ReferenceGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

namespace {

const char* const kLeaves[] = {"new.leaf.xml", "examples/pinnate-fern.xml",
                               "examples/palmate-lobes.xml", "examples/branching-twig.xml",
                               "examples/willow-twig.xml"};
constexpr int kLeafCount = static_cast<int>(std::size(kLeaves));

// The leaf file of a benchmark argument; a file that does not load ends the run.
std::unique_ptr<LeafDocument> Load(const std::string& path) {
    LeafLoadResult loaded = OpenDocument(path, 1);
    if (!loaded.document) {
        std::fprintf(stderr, "%s", loaded.error.c_str());
        std::exit(1);
    }
    return std::move(loaded.document);
}

std::unique_ptr<LeafDocument> Document(std::int64_t index) {
    return Load(std::string(FRONDEL_ASSETS_DIR) + "/" + kLeaves[index]);
}

std::unique_ptr<LeafDocument> DenseDocument() {
    return Load(std::string(FRONDEL_BENCH_DIR) + "/dense.leaf.xml");
}

void BM_Generate(benchmark::State& state) {
    auto doc = Document(state.range(0));
    graphics::DrawingSurface target(680, 500);
    std::int64_t stems = 0;
    Random::SRand(1);
    for (auto _ : state) {
        target.Clear(255);
        GeneratedLeaf leaf = Generate(*doc, target);
        stems += leaf.stemCount;
        benchmark::DoNotOptimize(leaf.root.get());
    }
    state.SetLabel(kLeaves[state.range(0)]);
    state.counters["stems/leaf"] = static_cast<double>(stems) / state.iterations();
    state.counters["per stem"] = benchmark::Counter(
        static_cast<double>(stems), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Generate)->DenseRange(0, kLeafCount - 1)->Unit(benchmark::kMillisecond);

void BM_FillGeneratedStem(benchmark::State& state) {
    auto doc = Document(state.range(0));
    graphics::DrawingSurface target(680, 500), image(680, 500);
    Random::SRand(1);
    GeneratedLeaf leaf = Generate(*doc, target);
    for (auto _ : state) {
        image.Clear(0);
        FillGeneratedStem(leaf, image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.SetLabel(kLeaves[state.range(0)]);
    state.counters["stems/leaf"] = leaf.stemCount;
    state.counters["per stem"] =
        benchmark::Counter(static_cast<double>(leaf.stemCount) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillGeneratedStem)->DenseRange(0, kLeafCount - 1)->Unit(benchmark::kMillisecond);

void BM_GenerateDense(benchmark::State& state) {
    auto doc = DenseDocument();
    graphics::DrawingSurface target(680, 500);
    std::int64_t stems = 0;
    for (auto _ : state) {
        Random::SRand(1);
        target.Clear(255);
        GeneratedLeaf leaf = Generate(*doc, target);
        stems = leaf.stemCount;
        benchmark::DoNotOptimize(leaf.root.get());
    }
    state.counters["stems/leaf"] = static_cast<double>(stems);
}
BENCHMARK(BM_GenerateDense)->Unit(benchmark::kMillisecond);

// The same leaf through the reference generator, the baseline of the speed targets. It grows
// with the product's curves, so faster curves speed it up too: compare with its time on the
// commit a change starts from.
void BM_ReferenceGenerateDense(benchmark::State& state) {
    auto doc = DenseDocument();
    graphics::DrawingSurface target(680, 500);
    for (auto _ : state) {
        Random::SRand(1);
        target.Clear(255);
        reference::Generator generator;
        std::unique_ptr<reference::Stem> root = generator.Generate(*doc, target);
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(BM_ReferenceGenerateDense)->Unit(benchmark::kMillisecond);

// A self-referencing level cut off at a growing stem limit: time per stem stays flat.
void BM_GenerateCyclic(benchmark::State& state) {
    LeafDocument doc;
    doc.root->AddSubLevel(doc.root);
    graphics::DrawingSurface target(680, 500);
    GenerationLimits limits;
    limits.maxStems = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Random::SRand(1);
        target.Clear(255);
        LeafGenerator generator(limits);
        GeneratedLeaf leaf = generator.Generate(doc, target);
        benchmark::DoNotOptimize(leaf.root.get());
    }
    state.counters["per stem"] =
        benchmark::Counter(static_cast<double>(state.range(0)) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateCyclic)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
