// Differential test of the files the leaf writer produces: libxml2 must read every one as
// well-formed XML, and see the same elements, attributes and texts as this reader.
#include "LeafDocument.h"
#include "LeafFile.h"
#include "LibXmlCompare.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Levels with names that need escaping or UTF-8, curves with ranges, groups and a cycle
// through the root. (Names with white space at their ends are left out: libxml2 hands back
// decoded texts, and this reader trims before decoding, so the comparison cannot tell.)
std::unique_ptr<LeafDocument> RichDocument() {
    auto document = std::make_unique<LeafDocument>();
    StemLevel* root = document->root;
    root->name = "Main <stem> & \"veins\" 'n' \xE9t\xE9 \x80 \xFF";
    root->hasmargin = true;
    root->curvature->FirstPoint()->randy = 12.5f;
    root->anglerandomize = {0.25f, 0.5f, -0.75f, 1.25f};
    StemLevel* side = document->CreateLevel();
    side->name = "x > y \x81\x9D";
    side->combined = true;
    side->distribution = Circular;
    side->margin->Translate(-3.0f, 0.5f);
    StemLevel* unnamed = document->CreateLevel();
    root->AddSubLevel(side);
    side->AddSubLevel(unnamed);
    side->AddSubLevel(root);
    unnamed->AddSubLevel(unnamed);
    return document;
}

} // namespace

TEST(LeafFileDifferential, WrittenDocumentsAgreeWithLibXml) {
    std::vector<std::unique_ptr<LeafDocument>> documents;
    documents.push_back(std::make_unique<LeafDocument>());
    documents.push_back(RichDocument());
    auto empty = std::make_unique<LeafDocument>();
    empty->ClearLevels();
    documents.push_back(std::move(empty));
    for (const auto& document : documents) {
        std::string text = DocumentText(*document);
        std::vector<std::string> faults = LibXmlDifferences(text);
        EXPECT_TRUE(faults.empty()) << text << "\n" << faults.front();
    }
}
