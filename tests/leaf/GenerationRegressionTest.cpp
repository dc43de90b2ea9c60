// Fixed-seed regression: three documents grown from fixed seeds, their geometry, outline
// image and filled leaf image hashed and pinned. A change here changes every saved leaf's
// look: update the pins only for an intended change of the growth rules.
#include "FillGeneratedStem.h"
#include "LeafGenerator.h"
#include "LeafTestDocuments.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <ios>

namespace {

struct Pinned {
    const char* name;
    std::function<std::unique_ptr<LeafDocument>()> make;
    std::uint32_t seed;
    int stems;
    std::uint64_t geometry, outline, fill;
};

class Regression : public ::testing::TestWithParam<Pinned> {};

TEST_P(Regression, MatchesPinnedHashes) {
    const Pinned& pin = GetParam();
    auto doc = pin.make();
    graphics::DrawingSurface outline(680, 500), fill(680, 500);
    outline.Clear(255);
    fill.Clear(0);
    Random::SRand(pin.seed);
    GeneratedLeaf leaf = Generate(*doc, outline);
    FillGeneratedStem(leaf, fill);
    std::uint64_t geometry = leaftest::GeometryHash(leaf);
    std::uint64_t outlineHash = leaftest::PixelHash(outline);
    std::uint64_t fillHash = leaftest::PixelHash(fill);
    EXPECT_FALSE(leaf.truncated);
    EXPECT_EQ(leaf.stemCount, pin.stems);
    EXPECT_EQ(geometry, pin.geometry);
    EXPECT_EQ(outlineHash, pin.outline);
    EXPECT_EQ(fillHash, pin.fill);
    // The new pins, ready to paste, when an intended change moved them.
    if (HasFailure())
        ADD_FAILURE() << "stems " << leaf.stemCount << std::hex << std::showbase << ", geometry "
                      << geometry << "ull, outline " << outlineHash << "ull, fill " << fillHash
                      << "ull";
}

INSTANTIATE_TEST_SUITE_P(
    Leaves, Regression,
    ::testing::Values(Pinned{"SingleDefaultLevel", [] { return std::make_unique<LeafDocument>(); },
                             1, 1, 0x4be22fd365d2e530ull, 0xe0390e1542ae45bdull,
                             0x9441a0585a76365dull},
                      Pinned{"ThreeLevels", leaftest::ThreeLevelLeaf, 20240607, 121,
                             0x98fc789bb9c38f73ull, 0x8910de918570a79eull, 0x658bd8f292ddbc4bull},
                      Pinned{"Palmate", leaftest::PalmateLeaf, 4242, 14, 0x72595485b716e548ull,
                             0x7e003bd6bf33deedull, 0xe14e98de066cb2d8ull}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
