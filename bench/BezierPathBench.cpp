// Benchmarks of the curve operations the generator calls per stem, on the ten default
// curves of a stem level.
#include "BezierPath.h"
#include "CurveText.h"
#include "Xml.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using graphics::BezierPath;

namespace {

std::vector<std::unique_ptr<BezierPath>> DefaultCurves() {
    std::vector<std::unique_ptr<BezierPath>> c;
    auto add = [&c](float x0, float y0) -> BezierPath& {
        c.push_back(std::make_unique<BezierPath>(x0, y0));
        return *c.back();
    };
    add(0, 64).AddSegment(90, 80, 190, 96, 512, 90);      // curvature
    add(0, 0).AddSegment(120, 150, 300, 100, 512, 0);     // power
    add(0, 0).AddSegment(120, 40, 300, 60, 512, 0);       // shape
    add(0, 25).AddSegment(250, 5, 400, 10, 512, 0);       // thickness
    add(0, 0).AddSegment(200, 192, 400, 218, 512, 256);   // length_power
    add(0, 102).AddSegment(100, 102, 412, 102, 512, 102); // straighten
    BezierPath& margin = add(0, 128);
    margin.AddSegment(256, 128, 260, 128, 260, 128);
    margin.AddSegment(300, 158, 340, 178, 360, 178);
    margin.AddSegment(500, 128, 512, 128, 512, 128);
    add(0, 0).AddSegment(120, 150, 300, 100, 512, 0);     // marginstrength
    add(0, 32).AddSegment(200, 40, 400, 50, 512, 64);     // stemspacing
    add(0, 180).AddSegment(200, 180, 400, 180, 512, 175); // angle
    return c;
}

void BM_Length(benchmark::State& state) {
    auto curves = DefaultCurves();
    for (auto _ : state)
        for (auto& c : curves)
            benchmark::DoNotOptimize(c->Length());
}
BENCHMARK(BM_Length);

void BM_EvaluateY(benchmark::State& state) {
    auto curves = DefaultCurves();
    for (auto _ : state)
        for (auto& c : curves)
            for (float x = 0.0f; x <= 512.0f; x += 32.0f)
                benchmark::DoNotOptimize(c->EvaluateY(x));
}
BENCHMARK(BM_EvaluateY);

void BM_Flatten(benchmark::State& state) {
    auto curves = DefaultCurves();
    for (auto _ : state)
        for (auto& c : curves) {
            c->Flatten();
            benchmark::DoNotOptimize(c->polyline.data());
        }
}
BENCHMARK(BM_Flatten);

void BM_Clone(benchmark::State& state) {
    auto curves = DefaultCurves();
    for (auto _ : state)
        for (auto& c : curves)
            benchmark::DoNotOptimize(c->Clone());
}
BENCHMARK(BM_Clone);

// What outline offsetting does to a profile: split it at five distances, measuring it again
// after each split. Only the two new pieces are walked; the other segments keep their walks.
void BM_RemeasureAfterSplits(benchmark::State& state) {
    auto curves = DefaultCurves();
    float shift = 0.0f;
    for (auto _ : state) {
        auto profile = curves[2]->Clone(); // the blade shape
        shift += 0.001f;
        profile->Translate(0.0f, shift); // coordinates of its own: no walk is found again
        float length = profile->Length();
        for (int i = 1; i <= 5; ++i) {
            profile->Subdivide(length * static_cast<float>(i) / 6.0f);
            profile->Length();
        }
        benchmark::DoNotOptimize(profile->LastSegment()->length);
    }
}
BENCHMARK(BM_RemeasureAfterSplits);

// A wavy curve of n segments along x.
void AddWave(BezierPath& path, int n) {
    for (int i = 0; i < n; ++i) {
        float x = static_cast<float>(i);
        path.AddSegment(x + 0.25f, 130.0f, x + 0.75f, 126.0f, x + 1.0f, 128.0f);
    }
}

// Building a curve of n segments, one AddSegment after the other: linear in n. The time per
// segment of a linear fit is reported under BM_AddSegments_BigO, its error under _RMS (a few
// percent when the cost is linear).
void BM_AddSegments(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BezierPath path(0.0f, 128.0f);
        AddWave(path, n);
        benchmark::DoNotOptimize(path.LastSegment());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_AddSegments)->RangeMultiplier(4)->Range(625, 40000)->Complexity(benchmark::oN);

// Loading a curve of n segments from its leaf-file text: parsing and reading, linear in n.
void BM_LoadCurve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BezierPath written(0.0f, 128.0f);
    AddWave(written, n);
    const std::string text = "<leaf>" + graphics::WriteCurveXml("stemspacing", written) + "</leaf>";
    for (auto _ : state) {
        xml::ParseResult parsed = xml::ParseString(text);
        BezierPath path;
        graphics::ReadCurveXml(parsed.element.GetChild(0), path);
        benchmark::DoNotOptimize(path.LastSegment());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_LoadCurve)->RangeMultiplier(4)->Range(625, 40000)->Complexity(benchmark::oN);

} // namespace
