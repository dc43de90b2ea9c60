// frondel-render run as a user runs it: every leaf renders to SVG and PNG, deterministically;
// the export picture is librsvg's drawing of the SVG, and the preview covers the same pixels.
#include "RenderTool.h"
#include "SampleLeaves.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 680, kHeight = 500;
constexpr double kExportMinIoU = 0.99;       // the same outlines drawn by the same kind of filler
constexpr double kPreviewMinIoU = 0.97;      // the editor's own rasterizer, flattened outlines
constexpr double kExportMaxColourStep = 0.5; // measured: below 0.06 on every leaf

struct LeafCase {
    std::string name;
    std::string asset; // a shipped leaf file, or empty for `text`
    std::string text;
};

void PrintTo(const LeafCase& leaf, std::ostream* out) {
    *out << leaf.name;
}

std::string TestName(const fs::path& file) {
    std::string name = "asset_" + file.filename().string();
    name.resize(name.size() - std::string(".xml").size());
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The shipped leaves present at the time the tests are listed, then the hand-written ones.
std::vector<LeafCase> AllLeaves() {
    std::vector<LeafCase> cases;
    fs::path assets = FRONDEL_ASSETS_DIR;
    if (fs::exists(assets / "new.leaf.xml"))
        cases.push_back({"asset_new_leaf", (assets / "new.leaf.xml").string(), ""});
    std::vector<fs::path> examples;
    if (fs::is_directory(assets / "examples"))
        for (const fs::directory_entry& entry : fs::directory_iterator(assets / "examples"))
            if (entry.path().extension() == ".xml")
                examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    for (const fs::path& file : examples)
        cases.push_back({TestName(file), file.string(), ""});
    for (SampleLeaf& leaf : SampleLeaves())
        cases.push_back({leaf.name, "", std::move(leaf.text)});
    return cases;
}

class RenderedLeaf : public testing::TestWithParam<LeafCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.Path().empty());
        leafFile = GetParam().asset.empty() ? scratch.Write("leaf.xml", GetParam().text)
                                            : GetParam().asset;
    }

    // Renders with a fixed seed; the named outputs land in the scratch folder.
    void Render(std::vector<std::string> outputs, const std::string& seed = "20240601") {
        std::vector<std::string> args{"--seed", seed};
        for (std::size_t i = 0; i + 1 < outputs.size(); i += 2)
            args.insert(args.end(), {outputs[i], scratch / outputs[i + 1]});
        args.push_back(leafFile);
        ProgramResult run = RunRender(args);
        ASSERT_FALSE(run.timedOut);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
    }

    ScratchFolder scratch;
    std::string leafFile;
};

TEST_P(RenderedLeaf, SameSeedGivesByteIdenticalFiles) {
    ASSERT_NO_FATAL_FAILURE(Render({"--svg", "a.svg", "--png", "a.png", "--preview",
                                    "a-preview.png", "--outline", "a-outline.png"}));
    ASSERT_NO_FATAL_FAILURE(Render({"--svg", "b.svg", "--png", "b.png", "--preview",
                                    "b-preview.png", "--outline", "b-outline.png"}));
    for (const char* kind : {".svg", ".png", "-preview.png", "-outline.png"}) {
        std::string first = ReadFileBytes(scratch / ("a" + std::string(kind)));
        EXPECT_FALSE(first.empty()) << kind;
        EXPECT_TRUE(first == ReadFileBytes(scratch / ("b" + std::string(kind)))) << kind;
    }
}

using XmlDoc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

std::string Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

int CountElements(xmlNode* node, const std::string& name) {
    int n = 0;
    for (xmlNode* child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            n += (reinterpret_cast<const char*>(child->name) == name) + CountElements(child, name);
    return n;
}

TEST_P(RenderedLeaf, SvgIsWellFormedAndShowsTheWholeTarget) {
    ASSERT_NO_FATAL_FAILURE(Render({"--svg", "leaf.svg"}));
    std::string svg = ReadFileBytes(scratch / "leaf.svg");
    XmlDoc doc(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "leaf.svg", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
               xmlFreeDoc);
    ASSERT_TRUE(doc) << "not well-formed XML:\n" << svg.substr(0, 400);
    ASSERT_TRUE(doc->intSubset);
    EXPECT_STREQ(reinterpret_cast<const char*>(doc->intSubset->ExternalID),
                 "-//W3C//DTD SVG 1.1//EN");
    EXPECT_STREQ(reinterpret_cast<const char*>(doc->intSubset->SystemID),
                 "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd");
    xmlNode* root = xmlDocGetRootElement(doc.get());
    ASSERT_TRUE(root && root->ns);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
    EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), "http://www.w3.org/2000/svg");
    EXPECT_EQ(Attribute(root, "viewBox"), "0 0 680 500"); // the whole drawing target
    EXPECT_GT(CountElements(root, "path"), 0);
}

// The preview samples each pixel column at its left edge, librsvg at its centre: for the
// preview the SVG is drawn half a pixel to the right so both sample the same places. The
// export picture is drawn as librsvg draws, with no shift.
constexpr double kColumnSampleShift = 0.5;

struct Comparison {
    double minIoU;
    double shift; // in pixels of the picture
};
constexpr Comparison kExport{kExportMinIoU, 0.0};
constexpr Comparison kPreview{kPreviewMinIoU, kColumnSampleShift};

// Our PNG against librsvg's drawing of the SVG at the PNG's width; librsvg's image when both
// have the same size and cover nearly the same pixels.
std::optional<RgbaImage> ExpectSameCoverage(const std::string& png, const std::string& svg,
                                            int scale, const ScratchFolder& scratch,
                                            Comparison how) {
    std::string error;
    std::optional<RgbaImage> ours = RgbaImage::Read(png, &error);
    EXPECT_TRUE(ours) << error;
    if (!ours)
        return std::nullopt;
    EXPECT_GT(ours->CoveredCount(), 0u) << "the picture is empty";
    std::optional<RgbaImage> theirs =
        RasterizeWithRsvg(svg, scratch / "rsvg.png", ours->Width(), &error, how.shift / scale);
    EXPECT_TRUE(theirs) << error;
    if (!theirs)
        return std::nullopt;
    EXPECT_EQ(theirs->Width(), ours->Width());
    EXPECT_EQ(theirs->Height(), ours->Height());
    if (theirs->Width() != ours->Width() || theirs->Height() != ours->Height())
        return std::nullopt;
    double iou = CoverageIoU(*ours, *theirs);
    EXPECT_GE(iou, how.minIoU) << "covered: ours " << ours->CoveredCount() << ", rsvg "
                               << theirs->CoveredCount();
    testing::Test::RecordProperty("iou", std::to_string(iou));
    return theirs;
}

TEST_P(RenderedLeaf, ExportPngIsTheSvgAsLibrsvgDrawsIt) {
    ASSERT_NO_FATAL_FAILURE(Render({"--svg", "leaf.svg", "--png", "leaf.png"}));
    std::optional<RgbaImage> theirs =
        ExpectSameCoverage(scratch / "leaf.png", scratch / "leaf.svg", 1, scratch, kExport);
    ASSERT_TRUE(theirs);
    std::optional<RgbaImage> ours = RgbaImage::Read(scratch / "leaf.png", nullptr);
    ASSERT_TRUE(ours);
    EXPECT_EQ(ours->Width(), kWidth);
    EXPECT_EQ(ours->Height(), kHeight);
    double difference = MeanColourDifference(*ours, *theirs);
    EXPECT_LE(difference, kExportMaxColourStep)
        << "the colours or the paint order differ from the SVG's";
    testing::Test::RecordProperty("colour_difference", std::to_string(difference));
}

TEST_P(RenderedLeaf, PreviewCoverageMatchesLibrsvg) {
    ASSERT_NO_FATAL_FAILURE(Render({"--svg", "leaf.svg", "--preview", "leaf.png"}));
    ExpectSameCoverage(scratch / "leaf.png", scratch / "leaf.svg", 1, scratch, kPreview);
}

// Alpha-weighted centre of the picture, in pixels of `image` from row `top` on.
std::pair<double, double> Centroid(const RgbaImage& image, int top, int rows) {
    double sx = 0, sy = 0, total = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < image.Width(); ++x) {
            double a = image.Alpha(x, y + top);
            sx += a * x;
            sy += a * y;
            total += a;
        }
    return total > 0 ? std::pair{sx / total, sy / total} : std::pair{0.0, 0.0};
}

// Coverage edges may differ by anti-aliasing, but the picture as a whole must sit where the
// SVG puts it; an offset, flip or scale fault moves the centre by far more than this.
TEST_P(RenderedLeaf, PreviewSitsWhereTheSvgPutsTheLeaf) {
    ASSERT_NO_FATAL_FAILURE(Render({"--svg", "leaf.svg", "--preview", "leaf.png"}));
    std::string error;
    std::optional<RgbaImage> ours = RgbaImage::Read(scratch / "leaf.png", &error);
    ASSERT_TRUE(ours) << error;
    std::optional<RgbaImage> theirs = RasterizeWithRsvg(scratch / "leaf.svg", scratch / "rsvg.png",
                                                        kWidth, &error, kColumnSampleShift);
    ASSERT_TRUE(theirs) << error;
    ASSERT_EQ(theirs->Height(), ours->Height());
    auto [ox, oy] = Centroid(*ours, 0, ours->Height());
    auto [tx, ty] = Centroid(*theirs, 0, ours->Height());
    EXPECT_NEAR(ox, tx, 0.5) << "horizontal offset of the PNG against the SVG";
    EXPECT_NEAR(oy, ty, 0.5) << "vertical offset of the PNG against the SVG";
}

INSTANTIATE_TEST_SUITE_P(Leaves, RenderedLeaf, testing::ValuesIn(AllLeaves()),
                         [](const testing::TestParamInfo<LeafCase>& info) {
                             return info.param.name;
                         });

// One hand-written leaf with random ranges, for the options that change what is drawn.
class RenderedSample : public testing::Test {
protected:
    void SetUp() override {
        for (SampleLeaf& leaf : SampleLeaves())
            if (leaf.name == "toothed_alternate_combined")
                leafFile = scratch.Write("leaf.xml", leaf.text);
        ASSERT_FALSE(leafFile.empty());
    }

    ProgramResult Run(std::vector<std::string> args) {
        args.push_back(leafFile);
        return RunRender(args);
    }

    ScratchFolder scratch;
    std::string leafFile;
};

TEST_F(RenderedSample, ScaledPicturesCoverTheSameLeafAsLibrsvgAtThatSize) {
    ProgramResult run = Run({"--seed", "5", "--scale", "2", "--svg", scratch / "leaf.svg", "--png",
                             scratch / "leaf.png", "--preview", scratch / "preview.png"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectSameCoverage(scratch / "leaf.png", scratch / "leaf.svg", 2, scratch, kExport);
    ExpectSameCoverage(scratch / "preview.png", scratch / "leaf.svg", 2, scratch, kPreview);
}

TEST_F(RenderedSample, SeedDecidesTheLeaf) {
    ASSERT_EQ(Run({"--seed", "1", "--svg", scratch / "one.svg"}).exitCode, 0);
    ASSERT_EQ(Run({"--seed", "2", "--svg", scratch / "two.svg"}).exitCode, 0);
    EXPECT_NE(ReadFileBytes(scratch / "one.svg"), ReadFileBytes(scratch / "two.svg"));
}

TEST_F(RenderedSample, VariantsAreTheSingleRunsOfConsecutiveSeeds) {
    ProgramResult run = Run({"--seed", "41", "--variants", "3", "--svg", scratch / "v.svg", "--png",
                             scratch / "v.png"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << "no progress bar when standard error is no terminal";
    ASSERT_EQ(
        Run({"--seed", "43", "--svg", scratch / "single.svg", "--png", scratch / "single.png"})
            .exitCode,
        0);
    EXPECT_TRUE(fs::exists(scratch / "v-0.svg") && fs::exists(scratch / "v-1.png"));
    EXPECT_TRUE(ReadFileBytes(scratch / "v-2.svg") == ReadFileBytes(scratch / "single.svg"));
    EXPECT_TRUE(ReadFileBytes(scratch / "v-2.png") == ReadFileBytes(scratch / "single.png"));
    EXPECT_FALSE(fs::exists(scratch / "v.svg"));
}

} // namespace
