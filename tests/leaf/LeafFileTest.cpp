// Leaf files: the written text, reading back, older keys, and safe saving and loading.
#include "LeafFile.h"

#include "Random.h"
#include "Xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

xml::Element ParseLeaf(const std::string& text) {
    xml::ParseResult result = xml::ParseString(text);
    EXPECT_EQ(result.error, 0) << text;
    return result.element;
}

// A document read back from its own text.
std::unique_ptr<LeafDocument> RoundTrip(const LeafDocument& document) {
    auto copy = std::make_unique<LeafDocument>();
    LoadDocument(*copy, ParseLeaf(DocumentText(document)));
    return copy;
}

std::string StemElement(const std::string& inner) {
    return "<leaf><stems><stem>" + inner + "</stem></stems></leaf>";
}

std::unique_ptr<LeafDocument> Load(const std::string& text) {
    auto document = std::make_unique<LeafDocument>();
    LoadDocument(*document, ParseLeaf(text));
    return document;
}

struct TempDir {
    TempDir() : path(fs::temp_directory_path() / ("frondel-leaf-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(LeafFile, DefaultLevelIsWrittenAsTheFormatLaysOut) {
    LeafDocument document;
    std::string text = DocumentText(document);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<leaf xmlns=\"", 0), 0u);
    const char* expected[] = {
        "\" \n\t\t xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \n\t\t "
        "xsi:schemaLocation=\"",
        "/leaf.xsd\" \n\t\t version=\"1.0\">\n  <stems>\n    <stem>\n      <id>0</id>\n"
        "      <name>Stem</name>\n      <curvature type=\"bezier\" segments=\"1\">\n",
        "      <combined>0</combined>\n      <sprout>1.00</sprout>\n"
        "      <maxlength>0.20</maxlength>\n      <veinlength>1.00</veinlength>\n"
        "      <distribution>0</distribution>\n      <hasblade>1</hasblade>\n",
        "      <marginsizerelation>3</marginsizerelation>\n"
        "      <relativemarginrepeat>1</relativemarginrepeat>\n"
        "      <marginrepeat>5.00</marginrepeat>\n      <tip>0</tip>\n"
        "      <anglerandomize>\n        <rla>0.00</rla>\n      <rlbc>0.00</rlbc>\n"
        "      <rlbl>-572.96</rlbl>\n      <rlbh>1145.92</rlbh>\n      </anglerandomize>\n"
        "      <spacingrandomize>\n        <rla>0.00</rla>\n        <rlbc>0.00</rlbc>\n"
        "        <rlbl>-0.10</rlbl>\n        <rlbh>0.25</rlbh>\n      </spacingrandomize>\n",
        "      <substems>\n      </substems>\n    </stem>\n  </stems>\n</leaf>\n"};
    std::size_t at = 0;
    for (const char* piece : expected) {
        std::size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        at = found;
    }
}

TEST(LeafFile, EveryFieldReadsBackAsWritten) {
    LeafDocument document;
    StemLevel& root = *document.root;
    root.name = "Main";
    root.maxlength = 0.35f;
    root.distribution = 4;
    root.hasmargin = true;
    root.tip = true;
    root.spacingrandomize = {0.5f, 0.25f, -0.75f, 1.5f};
    root.power->Translate(3.0f, 7.0f);
    StemLevel* side = document.CreateLevel();
    side->name = "Side";
    root.AddSubLevel(side);
    side->AddSubLevel(side);
    auto copy = RoundTrip(document);
    EXPECT_EQ(DocumentText(*copy), DocumentText(document));
    ASSERT_EQ(copy->LevelCount(), 2);
    StemLevel& read = *copy->root;
    EXPECT_EQ(read.name, "Main");
    EXPECT_FLOAT_EQ(read.maxlength, 0.35f);
    EXPECT_EQ(read.distribution, 4);
    EXPECT_TRUE(read.hasmargin && read.tip);
    EXPECT_FLOAT_EQ(read.spacingrandomize.rlbl, -0.75f);
    EXPECT_FLOAT_EQ(read.power->FirstPoint()->x, 3.0f);
    ASSERT_EQ(read.subLevels.Count(), 1);
    StemLevel* readSide = read.subLevels.Get(0);
    EXPECT_EQ(readSide->name, "Side");
    EXPECT_EQ(readSide->subLevels.Get(0), readSide);
    EXPECT_EQ(copy->nextId, 2);
}

TEST(LeafFile, MissingValuesKeepTheDefaults) {
    auto document = Load(StemElement("<id>4</id><name>Only</name>"));
    StemLevel& level = *document->root;
    LeafDocument reference;
    // Everything but id and name is at its construction default: compare the written text.
    std::string expected = DocumentText(reference);
    std::string got = DocumentText(*document);
    expected.replace(expected.find("<id>0</id>"), 10, "<id>4</id>");
    expected.replace(expected.find("<name>Stem</name>"), 17, "<name>Only</name>");
    EXPECT_EQ(got, expected);
    EXPECT_EQ(level.id, 4);
    EXPECT_EQ(document->nextId, 5);
}

TEST(LeafFile, SubstemListEndsAtIdZeroAndUnknownIdsAreDropped) {
    auto document = Load("<leaf><stems>"
                         "<stem><id>1</id><substems><substem>3</substem><substem>0</substem>"
                         "<substem>5</substem></substems></stem>"
                         "<stem><id>3</id></stem><stem><id>5</id></stem>"
                         "<stem><id>7</id><substems><substem>42</substem></substems></stem>"
                         "</stems></leaf>");
    StemLevel& root = *document->root;
    ASSERT_EQ(root.subLevels.Count(), 1);
    EXPECT_EQ(root.subLevels.Get(0)->id, 3);
    EXPECT_EQ(document->levels.GetNode(3)->item->subLevels.Count(), 0);
    EXPECT_EQ(document->nextId, 8); // ids 1, 3, 5, 7
}

TEST(LeafFile, MoreThanTwentySubLevelsAreKept) {
    std::string stems = "<stem><id>1</id><substems>";
    for (int id = 2; id <= 30; ++id)
        stems += "<substem>" + std::to_string(id) + "</substem>";
    stems += "</substems></stem>";
    for (int id = 2; id <= 30; ++id)
        stems += "<stem><id>" + std::to_string(id) + "</id></stem>";
    auto document = Load("<leaf><stems>" + stems + "</stems></leaf>");
    EXPECT_EQ(document->root->subLevels.Count(), 29);
}

TEST(LeafFile, FlatKeysOfOlderFilesWinOverGroups) {
    auto document = Load(StemElement("<anglerandomize><rla>1</rla><rlbc>2</rlbc></anglerandomize>"
                                     "<rlaangle>9</rlaangle><rlbhlength>0.5</rlbhlength>"
                                     "<RLBCLEVELSTRENGTH>0.75</RLBCLEVELSTRENGTH>"));
    StemLevel& level = *document->root;
    EXPECT_FLOAT_EQ(level.anglerandomize.rla, 9.0f);
    EXPECT_FLOAT_EQ(level.anglerandomize.rlbc, 2.0f);
    EXPECT_FLOAT_EQ(level.lengthrandomize.rlbh, 0.5f);
    EXPECT_FLOAT_EQ(level.levelstrengthrandomize.rlbc, 0.75f);
}

TEST(LeafFile, ListOrderIsKeptAndTheFirstStemIsTheRoot) {
    auto document = Load("<leaf><stems><stem><id>9</id></stem><stem><id>2</id></stem>"
                         "</stems></leaf>");
    EXPECT_EQ(document->root->id, 9);
    std::string text = DocumentText(*document);
    EXPECT_LT(text.find("<id>9</id>"), text.find("<id>2</id>"));
}

TEST(LeafFile, FileWithoutStemsHasNoRoot) {
    auto document = Load("<leaf><stems></stems></leaf>");
    EXPECT_EQ(document->root, nullptr);
    EXPECT_EQ(document->LevelCount(), 0);
    EXPECT_EQ(document->nextId, 1);
}

TEST(LeafFile, NamesWithMarkupAndAccentsRoundTrip) {
    LeafDocument document;
    document.root->name = "a<b & \"c\" 'd' \xE9t\xE9 \x80"; // Windows-1252 inside the program
    std::string text = DocumentText(document);
    EXPECT_NE(text.find("a&lt;b &amp; &quot;c&quot; &apos;d&apos; \xC3\xA9t\xC3\xA9 \xE2\x82\xAC"),
              std::string::npos);
    EXPECT_EQ(RoundTrip(document)->root->name, document.root->name);
    // Files from older writers hold raw single bytes: kept as they are.
    EXPECT_EQ(Load(StemElement("<name>\xE9t\xE9</name>"))->root->name, "\xE9t\xE9");
}

TEST(LeafFile, SavingReplacesTheFileOnlyWhenTheWriteSucceeds) {
    TempDir dir;
    LeafDocument document;
    fs::path file = dir.path / "leaf.xml";
    ASSERT_TRUE(SaveDocument(document, file.string()));
    EXPECT_EQ(Read(file), DocumentText(document));
    std::string error;
    EXPECT_FALSE(SaveDocument(document, (dir.path / "missing" / "x.xml").string(), &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(LeafFile, OpeningReseedsAndABadFileGivesTheParserMessage) {
    TempDir dir;
    LeafDocument document;
    document.root->name = "Saved";
    fs::path good = dir.path / "good.xml";
    ASSERT_TRUE(SaveDocument(document, good.string()));
    LeafLoadResult opened = OpenDocument(good.string(), 42);
    ASSERT_TRUE(opened.document);
    EXPECT_EQ(opened.document->root->name, "Saved");
    EXPECT_EQ(Random::Rand(), 175); // srand(42) came last

    fs::path bad = dir.path / "bad.xml";
    std::ofstream(bad) << "<notleaf/>";
    LeafLoadResult failed = OpenDocument(bad.string(), 1);
    EXPECT_FALSE(failed.document);
    EXPECT_NE(failed.error.find("XML Parsing error inside file '" + bad.string() + "'."),
              std::string::npos);
    EXPECT_NE(failed.error.find("First Tag should be 'leaf'."), std::string::npos);
    EXPECT_FALSE(OpenDocument((dir.path / "none.xml").string(), 1).document);
}
