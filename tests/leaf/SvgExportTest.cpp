// SVG files: header, groups of combined stems, the y flip and the parameter curve files.
#include "SvgExport.h"

#include "CurveText.h"
#include "LeafDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The start height of 56 makes the vertical flip easy to recognise: on a page 500 high it must be
// written as 444.
std::unique_ptr<graphics::BezierPath> Path(std::uint32_t fill) {
    auto path = std::make_unique<graphics::BezierPath>(10.0f, 56.0f);
    path->AddSegment(20.0f, 60.0f, 30.0f, 70.0f, 40.0f, 80.0f);
    path->fillColour = fill;
    path->strokeWidth = 0.0f;
    return path;
}

// A part that is switched off stays a null pointer, which is how the tests describe a stem without
// a blade or vein.
std::unique_ptr<GeneratedStem> Stem(bool combined, bool blade = true, bool vein = true) {
    auto stem = std::make_unique<GeneratedStem>();
    stem->combined = combined;
    if (blade)
        stem->blade = Path(GeneratedStem::BladeOutlineFill);
    if (vein)
        stem->vein = Path(GeneratedStem::VeinOutlineFill);
    return stem;
}

// The search resumes one character after each hit, so overlapping matches would count separately.
// The strings searched for here cannot overlap themselves.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(SvgExport, HeaderIsTheDocumentedText) {
    EXPECT_EQ(SvgHeader(512, 256), "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                   "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                                   "<svg width=\"20cm\" height=\"16cm\" viewBox=\"0 0 512 256\"  "
                                   "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n");
}

// The leaf page is the view box at a quarter millimetre a unit, whatever its size.
TEST(SvgExport, LeafPageKeepsTheViewBoxAspect) {
    struct Case {
        int width, height;
        const char* page;
    } cases[] = {
        {680, 500, "width=\"170mm\" height=\"125mm\" viewBox=\"0 0 680 500\""},
        {1361, 2, "width=\"340.25mm\" height=\"0.5mm\" viewBox=\"0 0 1361 2\""},
        {3, 0, "width=\"0.75mm\" height=\"0mm\" viewBox=\"0 0 3 0\""},
    };
    for (const Case& c : cases)
        EXPECT_NE(LeafSvgHeader(c.width, c.height).find(c.page), std::string::npos) << c.page;
}

TEST(SvgExport, PlainRootGivesItsTwoPathsAndTheWholeTargetAsViewBox) {
    GeneratedLeaf leaf;
    leaf.root = Stem(false);
    std::string text = LeafSvgText(leaf, 680, 500);
    EXPECT_NE(text.find("viewBox=\"0 0 680 500\""), std::string::npos);
    // A stem that is not combined and has no children writes its blade and vein directly, without
    // a group around them.
    EXPECT_EQ(Count(text, "<path "), 2);
    EXPECT_NE(text.find("fill=\"#008020\""), std::string::npos);
    EXPECT_NE(text.find("fill=\"#804010\""), std::string::npos);
    EXPECT_NE(text.find(" M10.00,444.00 "), std::string::npos); // 500 - 56
    EXPECT_EQ(text.substr(text.size() - 6), "</svg>");
    // A leaf without a root still gives a complete document: the header followed at once by the
    // closing tag.
    EXPECT_EQ(LeafSvgText(GeneratedLeaf{}, 680, 500), LeafSvgHeader(680, 500) + "</svg>");
}

TEST(SvgExport, CombinedStemsSplitIntoBladeAndVeinGroups) {
    GeneratedLeaf leaf;
    leaf.root = Stem(true);
    // Only the root and the grandchild are combined, and the child lacks a vein. Three blades and
    // two veins must therefore be gathered through a plain stem in the middle.
    GeneratedStem* child = leaf.root->AddChild(Stem(false, true, false));
    child->AddChild(Stem(true));
    std::string text = LeafSvgText(leaf, 680, 500);
    std::size_t blade = text.find("<g id=\"rootblade\">"), vein = text.find("<g id=\"rootvein\">");
    ASSERT_NE(blade, std::string::npos);
    ASSERT_NE(vein, std::string::npos);
    // Blades of all three stems in the first group, the two veins in the second, no inner groups.
    std::string blades = text.substr(blade, vein - blade), veins = text.substr(vein);
    // The text is cut where the vein group opens, so a blade written into the wrong group would
    // change one of these two counts.
    EXPECT_EQ(Count(blades, "#008020"), 3);
    EXPECT_EQ(Count(veins, "#804010"), 2);
    EXPECT_EQ(Count(text, "<g>"), 0);
}

// Neither the root nor the child has paths of its own, so the output is pure structure. The root's
// group encloses the child, and the combined grandchild then gives two sibling groups, blades
// first and veins second.
TEST(SvgExport, NestedGroupsForCombinedGrandchildren) {
    GeneratedStem root;
    GeneratedStem* child = root.AddChild(Stem(false, false, false));
    child->AddChild(Stem(true));
    const GeneratedStem& grandchild = *child->children.Get(0);
    EXPECT_EQ(StemSvg(root, 500, StemSvgMode::Full),
              "<g>\n<g>\n" + StemSvg(grandchild, 500, StemSvgMode::Blades) + "</g>\n<g>\n" +
                  StemSvg(grandchild, 500, StemSvgMode::Veins) + "</g>\n</g>\n");
}

TEST(SvgExport, ParameterCurvesGoToSixFilesWithTheirFrame) {
    // The process id in the name keeps test runs that happen at the same time out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("frondel-svg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    LeafDocument document;
    ASSERT_TRUE(ExportParameterCurves(*document.root, dir.string()));
    for (const char* name :
         {"curvature", "strength", "bladeshape", "veinshape", "spacing", "angle"})
        EXPECT_TRUE(fs::exists(dir / (std::string(name) + ".svg"))) << name;
    std::ifstream in(dir / "strength.svg");
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    EXPECT_NE(text.find(" M0.00,256.00 "), std::string::npos); // power starts at y = 0
    EXPECT_NE(text.find("<rect x='0' y='0' width='512' height='256' "), std::string::npos);
    fs::path edited = dir / "parameter.svg";
    // The curve being edited is written without the frame rectangle that the six parameter files
    // carry, which the missing rect below confirms.
    ASSERT_TRUE(ExportEditedCurve(*document.root->power, edited.string()));
    std::ifstream in2(edited);
    std::stringstream s2;
    s2 << in2.rdbuf();
    EXPECT_EQ(s2.str().find("<rect"), std::string::npos);
    std::string error;
    // The target directory does not exist. The export must fail and explain itself instead of
    // creating it.
    EXPECT_FALSE(ExportParameterCurves(*document.root, (dir / "nowhere").string(), &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

namespace {

// Binary mode keeps line ends as they were written, so the comparison covers every byte. A file
// that cannot be opened reads as empty text and fails the comparison.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Path text comes from the shared converter, so the exact tests check order, grouping and page
// height but not how a single path is formatted.
std::string P(const std::unique_ptr<graphics::BezierPath>& path, float height) {
    return graphics::PathToSvg(*path, height);
}

// Spelled out instead of taken from LeafSvgHeader, so that the exact test does not depend on a
// function it is meant to check. It holds for a 680 by 500 target.
const char* const kLeafHeader = "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                                "<svg width=\"170mm\" height=\"125mm\" viewBox=\"0 0 680 500\"  "
                                "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n";

} // namespace

TEST(SvgExport, LeafFileTextIsExact) {
    for (bool combinedRoot : {false, true}) {
        GeneratedLeaf leaf;
        leaf.root = Stem(combinedRoot);
        GeneratedStem* child = leaf.root->AddChild(Stem(false));
        const GeneratedStem& root = *leaf.root;
        // The two layouts differ in their line breaks as well: the combined root's groups have
        // none, while the plain root's child group has one after each tag. The child's paths are
        // split between the groups in the first layout and stay together in the second.
        std::string expected = combinedRoot
                                   ? "<g id=\"rootblade\">" + P(root.blade, 500) +
                                         P(child->blade, 500) + "</g><g id=\"rootvein\">" +
                                         P(root.vein, 500) + P(child->vein, 500) + "</g>"
                                   : P(root.blade, 500) + P(root.vein, 500) + "<g>\n" +
                                         P(child->blade, 500) + P(child->vein, 500) + "</g>\n";
        EXPECT_EQ(LeafSvgText(leaf, 680, 500), kLeafHeader + expected + "</svg>") << combinedRoot;
    }
}

TEST(SvgExport, WrittenFilesHoldExactlyTheirText) {
    fs::path dir = fs::temp_directory_path() / ("frondel-svg-exact-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    GeneratedLeaf leaf;
    leaf.root = Stem(false);
    ASSERT_TRUE(ExportSvg(leaf, (dir / "leaf.svg").string()));
    // The export call gives no size, so this also fixes its defaults at 680 by 500.
    EXPECT_EQ(ReadFile(dir / "leaf.svg"), LeafSvgText(leaf, 680, 500));

    LeafDocument document;
    const std::string header = SvgHeader(512, 256);
    const std::string frame =
        "<rect x='0' y='0' width='512' height='256' "
        "style='stroke-width:1;stroke-opacity:0.5;stroke:black;fill:none' />\n";
    ASSERT_TRUE(ExportParameterCurves(*document.root, dir.string()));
    // The frame comes after the curve, so it is painted over it.
    EXPECT_EQ(ReadFile(dir / "angle.svg"),
              header + P(document.root->angle, 256) + frame + "</svg>");
    ASSERT_TRUE(ExportEditedCurve(*document.root->shape, (dir / "parameter.svg").string()));
    EXPECT_EQ(ReadFile(dir / "parameter.svg"), header + P(document.root->shape, 256) + "</svg>");
    fs::remove_all(dir);
}

TEST(SvgExport, FailedWritesAreReported) {
    // The parent directory is never created, so opening the file has to fail.
    fs::path missing =
        fs::temp_directory_path() / ("frondel-svg-none-" + std::to_string(::getpid())) / "x.svg";
    GeneratedLeaf leaf;
    leaf.root = Stem(true);
    LeafDocument document;
    std::string error;
    EXPECT_FALSE(ExportSvg(leaf, missing.string(), 680, 500, &error));
    EXPECT_NE(error.find(missing.string()), std::string::npos);
    // Cleared so that the second check cannot pass on the message left by the first failure.
    error.clear();
    EXPECT_FALSE(ExportEditedCurve(*document.root->power, missing.string(), &error));
    EXPECT_NE(error.find(missing.string()), std::string::npos);
    // A failed export must not have created the directory as a side effect.
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}
