// Document copies for parallel variants: a copy grows exactly as its original, also when
// levels refer to themselves or to levels no longer in the list, and shares nothing with it.
#include "DocumentCopy.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "SvgExport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Grown(LeafDocument& doc, std::uint32_t seed) {
    graphics::DrawingSurface target(680, 500);
    target.Clear(255);
    Random::Source source;
    source.SRand(seed);
    LeafGenerator generator;
    generator.SetRandomSource(&source);
    GeneratedLeaf leaf = generator.Generate(doc, target);
    std::string pixels(target.pixels.begin(), target.pixels.end());
    return LeafSvgText(leaf, 680, 500) + pixels;
}

TEST(DocumentCopy, GrowsAsTheOriginalForEveryShippedLeaf) {
    for (const char* name : {"new.leaf.xml", "examples/branching-twig.xml",
                             "examples/palmate-lobes.xml", "examples/pinnate-fern.xml",
                             "examples/willow-twig.xml"}) {
        LeafLoadResult loaded = OpenDocument(std::string(FRONDEL_ASSETS_DIR) + "/" + name, 1);
        ASSERT_TRUE(loaded.document) << loaded.error;
        auto copy = CopyDocument(*loaded.document);
        EXPECT_EQ(DocumentText(*copy), DocumentText(*loaded.document)) << name;
        for (std::uint32_t seed : {1u, 99u})
            EXPECT_EQ(Grown(*copy, seed), Grown(*loaded.document, seed)) << name;
    }
}

TEST(DocumentCopy, KeepsCyclesUnlistedLevelsAndEmptySlots) {
    LeafDocument doc;
    StemLevel* side = doc.CreateLevel();
    StemLevel* dropped = doc.CreateLevel();
    StemLevel* spare = doc.CreateLevel();
    side->maxlength = 0.1f;
    side->power->Scale(1.0f, 0.4f); // the cycle dies out after a few generations
    dropped->maxlength = 0.05f;
    dropped->distribution = Alter;
    doc.root->AddSubLevel(spare);
    doc.root->AddSubLevel(side);
    doc.root->RemoveSubLevel(spare); // an empty first slot
    side->AddSubLevel(side);
    side->AddSubLevel(dropped);
    doc.RemoveLevel(dropped); // still grown through side, as in the editor after Delete
    auto copy = CopyDocument(doc);
    EXPECT_EQ(copy->LevelCount(), doc.LevelCount());
    EXPECT_EQ(copy->nextId, doc.nextId);
    ASSERT_NE(copy->root, doc.root);
    StemLevel* copiedSide = copy->root->subLevels.Get(0);
    ASSERT_TRUE(copiedSide);
    EXPECT_NE(copiedSide, side);
    EXPECT_EQ(copiedSide->subLevels.Get(0), copiedSide);
    EXPECT_EQ(copiedSide->subLevels.Get(1)->maxlength, 0.05f);
    EXPECT_EQ(Grown(*copy, 5), Grown(doc, 5));
    // Growing the copy leaves the original's curves alone.
    copy->root->curvature->FirstPoint()->y += 10.0f;
    EXPECT_NE(Grown(*copy, 5), Grown(doc, 5));
}

} // namespace
