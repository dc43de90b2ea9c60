// Leaf files: the written text, reading back, older keys, and safe saving and loading.
#include "LeafFile.h"

#include "LeafXml.h"
#include "Random.h"
#include "Xml.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A parse error is recorded as a non-fatal failure with the text attached, so the test runs on
// with whatever element the parser returned.
xml::Element ParseLeaf(const std::string& text) {
    xml::ParseResult result = xml::ParseString(text);
    EXPECT_EQ(result.error, 0) << text;
    return result.element;
}

// A document read back from its own text.
std::unique_ptr<LeafDocument> RoundTrip(const LeafDocument& document) {
    // A new document already holds a default root level. LoadDocument replaces it instead of
    // adding to it, so the copy holds only what the text described.
    auto copy = std::make_unique<LeafDocument>();
    // Going through the text means numbers come back with the two decimals they were written with.
    // Tests that compare fields therefore use values such as 0.35 or -0.75, which two decimals can
    // hold.
    LoadDocument(*copy, ParseLeaf(DocumentText(document)));
    return copy;
}

// Wraps the inner elements in a document with a single stem, which becomes the root when loaded.
// Tests give only the keys they care about and everything else falls back to defaults.
std::string StemElement(const std::string& inner) {
    return "<leaf><stems><stem>" + inner + "</stem></stems></leaf>";
}

// Goes straight from text to LoadDocument, without the file reading, seeding or error messages of
// OpenDocument.
std::unique_ptr<LeafDocument> Load(const std::string& text) {
    auto document = std::make_unique<LeafDocument>();
    LoadDocument(*document, ParseLeaf(text));
    return document;
}

// The directory name depends only on the process id, so two objects alive at once in one process
// would share a directory and the first destroyed would empty it for both. Used one at a time,
// each test starts with an empty directory because the previous destructor removed everything.
struct TempDir {
    TempDir() : path(fs::temp_directory_path() / ("frondel-leaf-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

// One curve element with all random ranges 0, from its coordinates written as "%.2f" pairs:
// the first point, then control 1, control 2 and end of each segment.
std::string CurveLines(const std::string& name, const std::vector<const char*>& xy) {
    // Coordinates are passed as text, not floats, so the expected string does not depend on the
    // number formatting being tested.
    auto point = [](const char* x, const char* y) {
        return std::string(" x=\"") + x + "\" y=\"" + y + "\" randx=\"0.00\" randy=\"0.00\" ";
    };
    // With n points there are (n - 1) / 3 segments, since the first point stands alone and each
    // segment adds three. Eight strings are 4 points and give 1 segment; the 20 strings of the
    // margin curve are 10 points and give 3.
    std::string out = "      <" + name + " type=\"bezier\" segments=\"" +
                      std::to_string((xy.size() / 2 - 1) / 3) + "\">\n";
    out += "        <firstpoint " + point(xy[0], xy[1]) + " />\n";
    // Each segment uses six strings, and the first two belong to the first point. With 8 strings
    // the loop runs for i = 2 only; with 20 it runs for 2, 8 and 14.
    for (std::size_t i = 2; i + 5 < xy.size(); i += 6) {
        out += "          <segment>\n";
        out += "            <controlpoint id=\"1\" " + point(xy[i], xy[i + 1]) + " />\n";
        out += "            <controlpoint id=\"2\" " + point(xy[i + 2], xy[i + 3]) + " />\n";
        out += "            <endpoint " + point(xy[i + 4], xy[i + 5]) + " />\n";
        out += "          </segment>\n";
    }
    return out + "      </" + name + ">\n";
}

// The rla line is indented by eight spaces in every group, while inner sets the indentation of the
// three lines after it. The two differ in the format itself: anglerandomize is written with six
// spaces there and the other groups with eight.
std::string GroupLines(const std::string& name, const char* inner, const char* rla,
                       const char* rlbc, const char* rlbl, const char* rlbh) {
    return "      <" + name + ">\n        <rla>" + rla + "</rla>\n" + inner + "<rlbc>" + rlbc +
           "</rlbc>\n" + inner + "<rlbl>" + rlbl + "</rlbl>\n" + inner + "<rlbh>" + rlbh +
           "</rlbh>\n      </" + name + ">\n";
}

// Collects the ids in list order, so comparing the result checks the order of the references as
// well as their presence.
std::vector<int> SubIds(const StemLevel& level) {
    std::vector<int> ids;
    for (int i = 0; i < level.subLevels.Count(); ++i)
        ids.push_back(level.subLevels.Get(i)->id);
    return ids;
}

// Binary mode keeps the bytes as they are on disk, so the result can be compared directly with
// DocumentText. A file that cannot be opened gives an empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Checks selected pieces in their order and skips the text between them, so a failure names the
// piece that moved or changed. NewDocumentTextIsExact compares the whole text.
TEST(LeafFile, DefaultLevelIsWrittenAsTheFormatLaysOut) {
    LeafDocument document;
    std::string text = DocumentText(document);
    // rfind with start position 0 can match only at the very beginning, which makes this a "starts
    // with" test.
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
        // Searching from the position of the previous match enforces the order. A missing piece
        // stops the test, because npos would be useless as the next starting point.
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
    // The values fill rla, rlbc, rlbl and rlbh in that order, so the check below expects -0.75 in
    // rlbl.
    root.spacingrandomize = {0.5f, 0.25f, -0.75f, 1.5f};
    root.power->Translate(3.0f, 7.0f);
    StemLevel* side = document.CreateLevel();
    side->name = "Side";
    root.AddSubLevel(side);
    // A level may list itself as a sub level. Reading has to turn ids back into pointers to the
    // levels of the new document, and code that followed sub levels without a stop would not end
    // here.
    side->AddSubLevel(side);
    auto copy = RoundTrip(document);
    // Equal text covers the fields that have no check of their own below. Those checks guard
    // against a value that is written wrongly and read back equally wrongly.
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
    // Compares pointers, not ids: the self reference has to lead to the level in the copy itself
    // and not to a duplicate of it.
    EXPECT_EQ(readSide->subLevels.Get(0), readSide);
    // The copy holds ids 0 and 1, so the next free id is 2.
    EXPECT_EQ(copy->nextId, 2);
}

TEST(LeafFile, MissingValuesKeepTheDefaults) {
    auto document = Load(StemElement("<id>4</id><name>Only</name>"));
    StemLevel& level = *document->root;
    LeafDocument reference;
    // Everything but id and name is at its construction default: compare the written text.
    std::string expected = DocumentText(reference);
    // The expected text is the default document with two replacements. The lengths 10 and 17 are
    // those of the id element and the name element being replaced, so they must change if those
    // default texts do.
    std::string got = DocumentText(*document);
    expected.replace(expected.find("<id>0</id>"), 10, "<id>4</id>");
    expected.replace(expected.find("<name>Stem</name>"), 17, "<name>Only</name>");
    EXPECT_EQ(got, expected);
    EXPECT_EQ(level.id, 4);
    EXPECT_EQ(document->nextId, 5);
}

// The first stem lists 3, 0 and 5. The 0 ends the list, so 5 is not linked although a stem with
// that id exists. References point to stems further down, so they can be resolved only once all
// stems are known.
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
    // The fourth stem, id 7, refers to 42, which no stem has. The reference is dropped without
    // failing the load.
    EXPECT_EQ(document->levels.GetNode(3)->item->subLevels.Count(), 0);
    EXPECT_EQ(document->nextId, 8); // ids 1, 3, 5, 7
}

// Ids 2 to 30 make 29 sub levels, all of which must be linked to the first stem.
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

// A flat key is the member name followed by the group name, so rlaangle sets rla of
// anglerandomize. It replaces the 1 from the group with 9, while rlbc keeps the group's 2 because
// no flat key names it. The upper-case key shows that letter case does not matter.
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

// The root is chosen by position and not by the lowest id: 9 comes first in the file, so it is the
// root and is also written first again.
TEST(LeafFile, ListOrderIsKeptAndTheFirstStemIsTheRoot) {
    auto document = Load("<leaf><stems><stem><id>9</id></stem><stem><id>2</id></stem>"
                         "</stems></leaf>");
    EXPECT_EQ(document->root->id, 9);
    std::string text = DocumentText(*document);
    EXPECT_LT(text.find("<id>9</id>"), text.find("<id>2</id>"));
}

// The default root of the new document must not survive the load. Callers have to expect a null
// root, and the first id handed out afterwards is 1.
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
    // In UTF-8 the byte E9 becomes C3 A9 and 80, the euro sign in Windows-1252, becomes E2 82 AC.
    // The five markup characters are written as named entities.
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
    // The parent directory does not exist, so the save cannot create its file there. The error
    // text must contain the path, which the check finds through the word "missing".
    EXPECT_FALSE(SaveDocument(document, (dir.path / "missing" / "x.xml").string(), &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(LeafFile, OpeningReseedsAndABadFileGivesTheParserMessage) {
    TempDir dir;
    LeafDocument document;
    document.root->name = "Saved";
    fs::path good = dir.path / "good.xml";
    ASSERT_TRUE(SaveDocument(document, good.string()));
    // The second argument is the seed. The draw below must be the first one after seeding with 42;
    // a draw made between the seeding and the return would shift the sequence and change the
    // value.
    LeafLoadResult opened = OpenDocument(good.string(), 42);
    ASSERT_TRUE(opened.document);
    EXPECT_EQ(opened.document->root->name, "Saved");
    EXPECT_EQ(Random::Rand(), 175); // srand(42) came last

    fs::path bad = dir.path / "bad.xml";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(bad) << "<notleaf/>";
    // The XML is well formed but has the wrong root element. The load is refused with no document,
    // and the message carries both the path and the parser's own reason.
    LeafLoadResult failed = OpenDocument(bad.string(), 1);
    EXPECT_FALSE(failed.document);
    EXPECT_NE(failed.error.find("XML Parsing error inside file '" + bad.string() + "'."),
              std::string::npos);
    EXPECT_NE(failed.error.find("First Tag should be 'leaf'."), std::string::npos);
    EXPECT_FALSE(OpenDocument((dir.path / "none.xml").string(), 1).document);
}

// Compares every byte of a new document, so a changed default, element order, space or line break
// shows up here. A deliberate change to the format or to a default has to be made in this text
// too.
TEST(LeafFile, NewDocumentTextIsExact) {
    const char* ns = "http://frondel.org/2026/leaf";
    std::string expected =
        std::string("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<leaf xmlns=\"") + ns +
        "\" \n\t\t xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \n\t\t "
        "xsi:schemaLocation=\"" +
        ns + " " + ns + "/leaf.xsd\" \n\t\t version=\"1.0\">\n  <stems>\n    <stem>\n" +
        "      <id>0</id>\n      <name>Stem</name>\n" +
        CurveLines("curvature",
                   {"0.00", "64.00", "90.00", "80.00", "190.00", "96.00", "512.00", "90.00"}) +
        CurveLines("power",
                   {"0.00", "0.00", "120.00", "150.00", "300.00", "100.00", "512.00", "0.00"}) +
        CurveLines("shape",
                   {"0.00", "0.00", "120.00", "40.00", "300.00", "60.00", "512.00", "0.00"}) +
        CurveLines("thickness",
                   {"0.00", "25.00", "250.00", "5.00", "400.00", "10.00", "512.00", "0.00"}) +
        CurveLines("stemspacing",
                   {"0.00", "32.00", "200.00", "40.00", "400.00", "50.00", "512.00", "64.00"}) +
        CurveLines("straighten",
                   {"0.00", "102.00", "100.00", "102.00", "412.00", "102.00", "512.00", "102.00"}) +
        CurveLines("angle",
                   {"0.00", "180.00", "200.00", "180.00", "400.00", "180.00", "512.00", "175.00"}) +
        CurveLines("length_power",
                   {"0.00", "0.00", "200.00", "192.00", "400.00", "218.00", "512.00", "256.00"}) +
        CurveLines("margin", {"0.00",   "128.00", "256.00", "128.00", "260.00", "128.00", "260.00",
                              "128.00", "300.00", "158.00", "340.00", "178.00", "360.00", "178.00",
                              "500.00", "128.00", "512.00", "128.00", "512.00", "128.00"}) +
        CurveLines("marginstrength",
                   {"0.00", "0.00", "120.00", "150.00", "300.00", "100.00", "512.00", "0.00"}) +
        "      <combined>0</combined>\n      <sprout>1.00</sprout>\n"
        "      <maxlength>0.20</maxlength>\n      <veinlength>1.00</veinlength>\n"
        "      <distribution>0</distribution>\n      <hasblade>1</hasblade>\n"
        "      <hasvein>1</hasvein>\n      <relativespacing>0</relativespacing>\n"
        "      <hasmargin>0</hasmargin>\n      <marginsizeleafpower>0.50</marginsizeleafpower>\n"
        "      <marginsizerelation>3</marginsizerelation>\n"
        "      <relativemarginrepeat>1</relativemarginrepeat>\n"
        "      <marginrepeat>5.00</marginrepeat>\n      <tip>0</tip>\n" +
        GroupLines("anglerandomize", "      ", "0.00", "0.00", "-572.96", "1145.92") +
        GroupLines("spacingrandomize", "        ", "0.00", "0.00", "-0.10", "0.25") +
        GroupLines("lengthrandomize", "        ", "0.00", "0.00", "-0.10", "0.25") +
        GroupLines("marginrepeatrandomize", "        ", "0.00", "0.00", "-0.10", "0.25") +
        GroupLines("levelstrengthrandomize", "        ", "0.00", "0.00", "-0.25", "0.05") +
        "      <substems>\n      </substems>\n    </stem>\n  </stems>\n</leaf>\n";
    LeafDocument document;
    EXPECT_EQ(DocumentText(document), expected);
}

// Each case is checked in three ways: the escaped form in the file, the name after reading, and
// the text after writing the copy again, which must not escape anything twice.
TEST(LeafFile, NamesReadBackExactly) {
    struct Case {
        std::string name;    // Windows-1252, as the program holds it
        std::string written; // the name element's text in the file
    };
    // Spaces and tabs at the ends are written as character references while spaces inside stay
    // plain. The explicit length 3 keeps the zero byte, where a plain literal would end after the
    // "a". Byte 81 has no character in Windows-1252 and is written as code point 81, the bytes C2
    // 81, so it can still be read back.
    const Case cases[] = {
        {"", ""},
        {"Plain", "Plain"},
        {"x > y", "x &gt; y"},
        {" padded\t", "&#32;padded&#9;"},
        {"in the middle", "in the middle"},
        {"\n\r", "&#10;&#13;"},
        {std::string("a\0b", 3), "a&#0;b"},
        {"\x80\x81\x9F\xFF", "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xBF"},
    };
    for (const Case& c : cases) {
        LeafDocument document;
        document.root->name = c.name;
        std::string text = DocumentText(document);
        EXPECT_NE(text.find("      <name>" + c.written + "</name>\n"), std::string::npos)
            << c.written;
        auto copy = RoundTrip(document);
        EXPECT_EQ(copy->root->name, c.name) << c.written;
        EXPECT_EQ(DocumentText(*copy), text) << c.written;
    }
}

// A list ends at the first entry whose number is 0, and empty, blank, comment-only and non-numeric
// entries count as 0. Leading blanks and trailing letters are tolerated, so " 5x" gives 5, and
// negative ids are valid. Elements of another name and ids without a level are skipped without
// ending the list.
TEST(LeafFile, SubstemListsEndAtTheFirstZeroOrEmptyId) {
    struct Case {
        const char* substems;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"<substem>3</substem><substem>0</substem><substem>5</substem>", {3}},
        {"<substem>3</substem><substem></substem><substem>5</substem>", {3}},
        {"<substem>3</substem><substem>  </substem><substem>5</substem>", {3}},
        {"<substem>3</substem><substem><!-- none --></substem><substem>5</substem>", {3}},
        {"<substem>x</substem><substem>5</substem>", {}},
        {"<substem> 5x</substem><SUBSTEM>-4</SUBSTEM><substem>3</substem>", {5, -4, 3}},
        {"<other>3</other><substem>5</substem>", {5}},
        {"<substem>9</substem><substem>5</substem>", {5}}, // 9 names no level
        {"", {}},
    };
    for (const Case& c : cases) {
        // The stems 1, 3, 5 and -4 are the only ones present, so an id outside this set, such as
        // 9, cannot be linked.
        auto document = Load(std::string("<leaf><stems><stem><id>1</id><substems>") + c.substems +
                             "</substems></stem><stem><id>3</id></stem><stem><id>5</id></stem>"
                             "<stem><id>-4</id></stem></stems></leaf>");
        EXPECT_EQ(SubIds(*document->root), c.ids) << c.substems;
    }
}

// Since 0 ends a substem list, a level with id 0 that others refer to needs another id in the
// file. With ids 0, 1 and 2 in use it is written as 3, both in its own id element and in the lists
// that name it.
TEST(LeafFile, ReferencesToAnIdZeroLevelSurviveSaving) {
    LeafDocument document;
    StemLevel* root = document.root; // id 0
    StemLevel* side = document.CreateLevel();
    StemLevel* tip = document.CreateLevel();
    root->AddSubLevel(side);
    side->AddSubLevel(root); // written as 0, the list would end here
    side->AddSubLevel(tip);
    tip->AddSubLevel(tip);
    auto copy = RoundTrip(document);
    StemLevel* readRoot = copy->root;
    ASSERT_EQ(copy->LevelCount(), 3);
    StemLevel* readSide = copy->levels.GetNode(1)->item;
    StemLevel* readTip = copy->levels.GetNode(2)->item;
    // Both entries must survive. Had the root been written as 0, this list would have been cut off
    // before its first entry and the link to tip lost with it.
    ASSERT_EQ(readSide->subLevels.Count(), 2);
    EXPECT_EQ(readSide->subLevels.Get(0), readRoot);
    EXPECT_EQ(readSide->subLevels.Get(1), readTip);
    EXPECT_EQ(readRoot->subLevels.Get(0), readSide);
    EXPECT_EQ(readTip->subLevels.Get(0), readTip);
    EXPECT_EQ(readRoot->id, 3); // a fresh id above the others in the file only
    // Saving takes a const document, and the replacement id must stay out of the levels in memory.
    EXPECT_EQ(root->id, 0);
    // Once the root has id 3 there is nothing left to renumber, so another save and load gives the
    // same text.
    EXPECT_EQ(DocumentText(*RoundTrip(*copy)), DocumentText(*copy));
    // An id 0 nobody refers to is written as it is.
    root->RemoveSubLevel(side);
    // With this link gone no substem list names id 0, so the replacement is no longer needed.
    side->RemoveSubLevel(root);
    EXPECT_NE(DocumentText(document).find("      <id>0</id>\n"), std::string::npos);
}

// Tries all 20 pairs of five groups and four members. Pointers to members let one loop reach every
// field, so a flat key wired to the wrong field is found by name.
TEST(LeafFile, EveryFlatKeyMatchesItsGroupMember) {
    const std::pair<const char*, VariationGroup StemLevel::*> groups[] = {
        {"angle", &StemLevel::anglerandomize},
        {"spacing", &StemLevel::spacingrandomize},
        {"length", &StemLevel::lengthrandomize},
        {"marginrepeat", &StemLevel::marginrepeatrandomize},
        {"levelstrength", &StemLevel::levelstrengthrandomize}};
    const std::pair<const char*, float VariationGroup::*> members[] = {
        {"rla", &VariationGroup::rla},
        {"rlbc", &VariationGroup::rlbc},
        {"rlbl", &VariationGroup::rlbl},
        {"rlbh", &VariationGroup::rlbh}};
    for (const auto& [group, groupField] : groups) {
        for (const auto& [member, memberField] : members) {
            // For "rla" and "angle" the flat key is rlaangle and the group element is
            // anglerandomize holding an rla element.
            std::string flat = std::string(member) + group;
            std::string grouped = std::string(group) + "randomize";
            auto fromFlat = Load(StemElement("<" + flat + ">0.75</" + flat + ">"));
            auto fromGroup = Load(StemElement("<" + grouped + "><" + member + ">0.75</" + member +
                                              "></" + grouped + ">"));
            EXPECT_FLOAT_EQ(((*fromFlat->root).*groupField).*memberField, 0.75f) << flat;
            // Comparing the complete text also catches a flat key that sets the right field and
            // changes some other one.
            EXPECT_EQ(DocumentText(*fromFlat), DocumentText(*fromGroup)) << flat;
        }
    }
}

// The second stem uses up number 2 although the file gives it 7, so the third gets 3 and not 8.
// After loading, nextId lies above the highest id in use, 7, and so cannot collide with it.
TEST(LeafFile, StemsWithoutIdTakeTheNextIds) {
    auto document = Load("<leaf><stems><stem/><stem><id>7</id></stem><stem></stem></stems></leaf>");
    std::vector<int> ids;
    for (auto* node = document->levels.FirstNode(); node; node = node->next)
        ids.push_back(node->item->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 7, 3}));
    EXPECT_EQ(document->nextId, 8);
}

// A segment has no start without a first point, so it is dropped and the curve is left empty. The
// default curve does not take its place: the key was present, unlike in
// MissingValuesKeepTheDefaults.
TEST(LeafFile, ACurveWithoutFirstPointStaysEmpty) {
    auto document = Load(StemElement("<curvature type=\"bezier\" segments=\"1\">"
                                     "<segment><endpoint x=\"5\" y=\"6\"/></segment></curvature>"));
    EXPECT_EQ(document->root->curvature->FirstPoint(), nullptr);
    std::string text = DocumentText(*document);
    EXPECT_NE(text.find("      <curvature type=\"bezier\" segments=\"0\">\n      </curvature>\n"
                        "      <power "),
              std::string::npos);
    // The empty element must read back as an empty curve, or saving and reopening would bring the
    // default curve back.
    auto copy = RoundTrip(*document);
    EXPECT_EQ(copy->root->curvature->FirstPoint(), nullptr);
    EXPECT_EQ(DocumentText(*copy), text);
}

// A write that fails part-way (the file size limit stops it) must leave the old file alone.
TEST(LeafFile, ASaveThatFailsHalfWayKeepsTheOldFile) {
    TempDir dir;
    fs::path file = dir.path / "leaf.xml";
    LeafDocument small;
    ASSERT_TRUE(SaveDocument(small, file.string()));
    std::string before = Read(file);
    LeafDocument large;
    for (int i = 0; i < 20; ++i)
        large.CreateLevel();
    // Makes sure the limit set below falls inside the new text. If the large document fitted, the
    // save would succeed and the test would prove nothing.
    ASSERT_GT(DocumentText(large).size(), before.size() + 4096);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write returns an error instead, and that is the failure SaveDocument has to
    // handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft limit again afterwards.
    limited.rlim_cur = before.size() + 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string error;
    // The limit holds for every file this process writes, test output included. The result is
    // therefore only stored here and checked after the limit and the signal handler are back in
    // place.
    bool saved = SaveDocument(large, file.string(), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(file.string()), std::string::npos);
    EXPECT_EQ(Read(file), before);
    // Exactly one directory entry means the failed save left no partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

namespace {

// Holds nothing but a name, so the remaining values come from the defaults. It is also short
// enough to fit into a pipe's buffer in one write.
constexpr const char* kSmallLeaf = "<leaf><stems><stem><name>Piped</name></stem></stems></leaf>";

// Feeds text into a FIFO from another thread once a reader has it open.
struct FifoWriter {
    // The lambda keeps its own copies of the path and the text, so the thread does not depend on
    // the caller's arguments.
    FifoWriter(const fs::path& fifo, std::string text)
        : thread([fifo, text] {
              std::ofstream out(fifo, std::ios::binary); // blocks until the reader opens
              out << text;
          }) {}
    // Waits for the writer to finish. The FIFO must have been opened for reading before this
    // point, because otherwise the thread is still blocked in its open and the join does not
    // return.
    ~FifoWriter() { thread.join(); }
    std::thread thread;
};

// Standard input replaced by a pipe holding text for the life of the object.
struct PipedStandardInput {
    // The whole text is written before anyone reads, so it must fit into the pipe's buffer or the
    // write blocks. The write end is closed right after, and that gives the reader an end of input
    // instead of a wait for more.
    explicit PipedStandardInput(const std::string& text) {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        // The original standard input has to be duplicated before the pipe takes its descriptor,
        // since the destructor restores it from this copy.
        saved = ::dup(STDIN_FILENO);
        ::dup2(fds[0], STDIN_FILENO);
        ::close(fds[0]);
        [[maybe_unused]] ssize_t n = ::write(fds[1], text.data(), text.size());
        ::close(fds[1]);
    }
    ~PipedStandardInput() {
        ::dup2(saved, STDIN_FILENO);
        ::close(saved);
    }
    int saved = -1;
};

} // namespace

// Leaf files from anything that can be read to its end, and a clear reason for what cannot.
TEST(LeafFile, ReadingAcceptsStreamsAndNamesWhatItRefuses) {
    TempDir dir;
    fs::path regular = dir.path / "leaf.xml";
    std::ofstream(regular) << kSmallLeaf;
    fs::path fifo = dir.path / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::path oversized = dir.path / "huge.xml";
    // The file has to exist before resize_file can extend it. One byte more than the limit is the
    // smallest size that must be refused.
    std::ofstream(oversized).close();
    fs::resize_file(oversized, kMaxLeafFileBytes + 1); // sparse: nothing is written

    EXPECT_EQ(ReadLeafFile(regular.string()).bytes, kSmallLeaf);
    {
        // The inner scope joins the writer thread before the FIFO is used again. The last refusal
        // case relies on that, as it needs a FIFO nobody writes to.
        FifoWriter writer(fifo, kSmallLeaf);
        LeafFileBytes read = ReadLeafFile(fifo.string());
        EXPECT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(read.bytes, kSmallLeaf);
    }
    {
        PipedStandardInput input(kSmallLeaf);
        EXPECT_EQ(ReadLeafFile("-").bytes, kSmallLeaf);
    }
    {
        // The first pipe was read to its end, so the second spelling of standard input needs a
        // fresh one.
        PipedStandardInput input(kSmallLeaf);
        EXPECT_EQ(ReadLeafFile("/dev/stdin").bytes, kSmallLeaf);
    }
    struct Refusal {
        std::string path;
        // An empty string stands for a file that is refused without a reason of its own, as a
        // missing file is. The parser's message already covers that case.
        const char* reason;
    } refusals[] = {
        {(dir.path / "none.xml").string(), ""},
        {dir.path.string(), "folder"},
        {oversized.string(), "larger than 64 MiB"},
        {"/dev/zero", "larger than 64 MiB"}, // a stream without end stops at the limit
        {fifo.string(), "Nothing came through the pipe"}, // nobody writes
    };
    for (const Refusal& r : refusals) {
        LeafFileBytes read = ReadLeafFile(r.path, 200);
        EXPECT_FALSE(read.ok) << r.path;
        EXPECT_TRUE(read.bytes.empty()) << r.path;
        EXPECT_NE(read.reason.find(r.reason), std::string::npos) << r.path << ": " << read.reason;
        // Searching for an empty string succeeds in any text, so the check above proves nothing
        // for the missing file. This one requires the reason to be empty exactly when the table
        // says so.
        EXPECT_EQ(*r.reason == '\0', read.reason.empty()) << r.path;
    }
}

TEST(LeafFile, AnUnreadableFileKeepsTheParserCodeAndAddsTheReason) {
    TempDir dir;
    xml::LeafXmlResult folder = OpenLeafFile(dir.path.string());
    EXPECT_EQ(folder.error, xml::ErrorFileNotFound);
    // The parser's message is kept word for word and the reason is added as one more line, so code
    // that looks for the familiar text still finds it.
    EXPECT_EQ(folder.message, "XML Parsing error inside file '" + dir.path.string() +
                                  "'.\nError: File not found\nAt line 0, column 0.\n"
                                  "The path is a folder, not a leaf file.\n");
    std::string missing = (dir.path / "none.xml").string();
    // A missing file has no extra reason, so the message must equal the plain parser's message
    // with nothing appended.
    EXPECT_EQ(OpenLeafFile(missing).message, xml::OpenLeafXml(missing).message);

    PipedStandardInput input(kSmallLeaf);
    LeafLoadResult piped = OpenDocument("-", 1);
    ASSERT_TRUE(piped.document) << piped.error;
    EXPECT_EQ(piped.document->root->name, "Piped");
}
