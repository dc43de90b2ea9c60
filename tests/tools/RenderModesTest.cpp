// frondel-render's framing, colours, file checks, watch mode and command-line conventions, run
// as a user runs them.
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 reports a maybe-uninitialized value inside <regex> under the sanitizers: a false alarm.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "RenderTool.h"
#include "SampleLeaves.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Runs frondel-render with its options and reads back what it made: pixels, SVG text, exit codes
// and the lines of both output streams. The Framing tests render each leaf as SVG and PNG in one
// run and compare librsvg's drawing of the SVG with the PNG. The Check and CommandLine tables give
// each row a scratch folder of its own, so that no row sees the files of another. Sheet counts
// covered pixels cell by cell, and Watch keeps one process alive while the leaf file changes under
// it.
constexpr int kExitUsage = 2, kExitWarnings = 3, kExitLeafFile = 255;
// Applies to each wait by itself: with three renders and the interrupt, the watch test may take up
// to 80 seconds before it fails.
constexpr std::chrono::seconds kWatchLimit{20};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Asset(const std::string& name) {
    return std::string(FRONDEL_ASSETS_DIR) + "/" + name;
}

// An unknown name fails the test but still returns, since the fatal assertions of GoogleTest
// cannot be used in a function that returns a value. The test then goes on with an empty text.
std::string Sample(const std::string& name) {
    for (const SampleLeaf& leaf : SampleLeaves())
        if (leaf.name == name)
            return leaf.text;
    ADD_FAILURE() << "no sample " << name;
    return "";
}

// A file that cannot be read is reported here and the caller goes on with a default image, so
// callers need not check for null.
RgbaImage ReadPng(const std::string& path) {
    std::string error;
    std::optional<RgbaImage> image = RgbaImage::Read(path, &error);
    EXPECT_TRUE(image) << error;
    return image ? *image : RgbaImage();
}

// The box starts inside out, so the first covered pixel sets all four sides. If nothing is
// covered, right stays -1, which callers can test. The sides are inclusive: left 5 and right 9
// make a width of 5.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive pixels
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// Any alpha above 0 counts, so the faint pixels of an anti-aliased edge widen the box. The picture
// needs a transparent background for this to work.
Box CoveredBox(const RgbaImage& image) {
    Box box;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Alpha(x, y) > 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Every line of standard error is one of ours.
void ExpectOurMessages(const std::string& err) {
    std::size_t at = 0;
    // The prefix has 15 characters, the length compared at the start of each line. After the loop
    // at stands behind the last line end, so it equals the size just when the text is empty or its
    // last line is finished.
    for (std::size_t end; (end = err.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_EQ(err.compare(at, 15, "frondel-render:"), 0) << err.substr(at, end - at);
    EXPECT_EQ(at, err.size()) << "an unfinished line: " << err.substr(at);
}

// GoogleTest makes a new fixture for each test, so each has its own scratch folder. Within one
// test a further Render writes to the same two files, so the pictures must be read before the next
// call.
class Framing : public testing::Test {
protected:
    ProgramResult Render(std::vector<std::string> args, const std::string& leaf) {
        // The caller's options follow the fixed ones and the leaf comes last. Callers must not
        // pass --svg or --png themselves, because a repeated output option is a usage error.
        std::vector<std::string> all{
            "--seed", "7", "--svg", scratch / "leaf.svg", "--png", scratch / "leaf.png"};
        all.insert(all.end(), args.begin(), args.end());
        all.push_back(leaf);
        ProgramResult run = RunRender(all);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run;
    }

    // The SVG drawn by librsvg covers what the PNG covers: both got the same view.
    void ExpectSvgShowsThePicture() {
        RgbaImage ours = ReadPng(scratch / "leaf.png");
        std::string error;
        // Drawing at the width of the PNG leaves the height to the proportions of the SVG, so the
        // height check catches a view of another shape. A failed assertion here leaves this
        // helper, not the test that called it.
        std::optional<RgbaImage> theirs =
            RasterizeWithRsvg(scratch / "leaf.svg", scratch / "rsvg.png", ours.Width(), &error);
        ASSERT_TRUE(theirs) << error;
        ASSERT_EQ(theirs->Height(), ours.Height());
        // The covered areas must overlap to 99 percent of their union. The rest is room for two
        // renderers that treat edge pixels differently.
        EXPECT_GE(CoverageIoU(ours, *theirs), 0.99);
    }

    ScratchFolder scratch;
};

TEST_F(Framing, FitHoldsAllGeometryWithinThePadding) {
    for (const char* leaf : {"new.leaf.xml", "examples/palmate-lobes.xml"}) {
        Render({"--fit", "--padding", "6"}, Asset(leaf));
        RgbaImage image = ReadPng(scratch / "leaf.png");
        Box box = CoveredBox(image);
        // An empty picture would leave left and top at their huge start values and pass the next
        // two checks, so it is ruled out first.
        ASSERT_GE(box.right, 0) << leaf;
        // Tight: anti-aliasing may reach one pixel into the padding, nothing further.
        EXPECT_GE(box.left, 5) << leaf;
        EXPECT_GE(box.top, 5) << leaf;
        // In a picture 100 wide a padding of 6 leaves columns 6 to 93 for the leaf. One pixel of
        // anti-aliasing on either side makes that 5 to 94, and 94 is the width less 6.
        EXPECT_LE(box.right, image.Width() - 6) << leaf;
        EXPECT_LE(box.bottom, image.Height() - 6) << leaf;
        // One of the two sides close to the padding is enough here.
        EXPECT_LE(std::min(box.left, box.top), 7) << leaf << ": not tight";
        ExpectSvgShowsThePicture();
    }
}

TEST_F(Framing, RotatingTheDefaultLeafByNinetyDegreesMakesItUpright) {
    Render({"--rotate", "90"}, Asset("new.leaf.xml"));
    RgbaImage turned = ReadPng(scratch / "leaf.png");
    // Without --fit the turn happens inside the picture, which keeps its usual width.
    EXPECT_EQ(turned.Width(), 680);
    Box box = CoveredBox(turned);
    EXPECT_GT(box.Height(), 2 * box.Width());
    ExpectSvgShowsThePicture();
    Render({"--rotate", "90", "--fit"}, Asset("new.leaf.xml"));
    RgbaImage fitted = ReadPng(scratch / "leaf.png");
    // With --fit the picture takes its shape from the turned leaf, so its own sides can be
    // compared.
    EXPECT_GT(fitted.Height(), 2 * fitted.Width());
    // Upright: the tip at the top, where the blade is narrow.
    Box top = CoveredBox(fitted);
    // Two rows below the highest covered one, to get past the soft edge. The loop adds up covered
    // pixels, so gaps in the row do not count as width.
    int tipRow = top.top + 2, widthAtTip = 0;
    for (int x = 0; x < fitted.Width(); ++x)
        widthAtTip += fitted.Alpha(x, tipRow) > 0;
    EXPECT_LT(widthAtTip, fitted.Width() / 4);
}

TEST_F(Framing, SizeScalesTheViewIntoThePicture) {
    Render({"--fit", "--padding", "10", "--rotate", "30", "--size", "256x256", "--scale", "2"},
           Asset("examples/pinnate-fern.xml"));
    RgbaImage image = ReadPng(scratch / "leaf.png");
    // The size of 256 times the scale of 2. The scale is for the PNG alone: the viewBox checked
    // below stays at 256.
    EXPECT_EQ(image.Width(), 512);
    EXPECT_EQ(image.Height(), 512);
    std::string svg = ReadFileBytes(scratch / "leaf.svg");
    EXPECT_TRUE(Contains(svg, "viewBox=\"0 0 256 256\"")) << svg.substr(0, 300);
    EXPECT_TRUE(Contains(svg, "<g transform=\"matrix("));
    Box box = CoveredBox(image);
    // The padding of 10 becomes 20 pixels at scale 2, and one more is allowed for rounding. A leaf
    // that is not square reaches the padding in one direction, so either side will do.
    EXPECT_TRUE(box.left <= 21 || box.top <= 21) << "fills the size up to the padding";
    ExpectSvgShowsThePicture();
}

TEST_F(Framing, WithoutFramingOptionsTheSvgIsTheTargetAsBefore) {
    Render({}, Asset("new.leaf.xml"));
    std::string svg = ReadFileBytes(scratch / "leaf.svg");
    EXPECT_TRUE(Contains(svg, "viewBox=\"0 0 680 500\""));
    EXPECT_FALSE(Contains(svg, "transform"));
}

TEST_F(Framing, ColoursReachTheSvgAndThePicture) {
    // One option has its value as a separate argument and the other behind an equals sign, so both
    // forms are covered.
    Render({"--blade-colour", "#c03020", "--vein-colour=#2040ff80"}, Asset("new.leaf.xml"));
    std::string svg = ReadFileBytes(scratch / "leaf.svg");
    // The stroke attribute directly after the fill proves that no fill-opacity stands between
    // them.
    EXPECT_TRUE(Contains(svg, "fill=\"#c03020\" stroke-width")) << "opaque: no opacity";
    // SVG takes the alpha apart from the colour: 0x80 is 128, and 128 / 255 rounds to 0.502.
    EXPECT_TRUE(Contains(svg, "fill=\"#2040ff\" fill-opacity=\"0.502\""));
    EXPECT_FALSE(Contains(svg, "#008020"));
    RgbaImage ours = ReadPng(scratch / "leaf.png");
    std::optional<RgbaImage> theirs =
        RasterizeWithRsvg(scratch / "leaf.svg", scratch / "rsvg.png", ours.Width(), nullptr);
    ASSERT_TRUE(theirs);
    EXPECT_LE(MeanColourDifference(ours, *theirs), 0.5);
    Box box = CoveredBox(ours);
    // A point near the upper edge, meant to hit the blade away from the veins. The blade colour is
    // opaque, so its three values must arrive unchanged, while a half transparent vein on top
    // would mix them.
    const std::uint8_t* centre = ours.Pixel((box.left + box.right) / 2, box.top + 5);
    EXPECT_EQ(centre[0], 0xc0);
    EXPECT_EQ(centre[1], 0x30);
    EXPECT_EQ(centre[2], 0x20);
}

// The number of lines is checked as well as their text, so an empty list means that standard
// output must stay empty.
struct CheckRun {
    const char* what;
    std::string text;
    int exitCode;
    std::vector<std::string> lines; // parts of each line of standard output, in order
};

TEST(Check, ReportsOneWarningALineWithTheDocumentedExitCodes) {
    // The line breaks in the misspelled leaf matter: maxlenght stands on the fourth line and the
    // substem on the fifth, as the expected messages say. That substem asks for level 9 while the
    // one stem has id 0.
    const CheckRun runs[] = {
        {"clean", Sample("opposite_pairs"), 0, {}},
        {"misspelled",
         "<leaf>\n<stems>\n<stem><id>0</id>\n<maxlenght>0.3</maxlenght>\n"
         "<substems><substem>9</substem></substems></stem></stems></leaf>\n",
         kExitWarnings,
         {":4: unknown element <maxlenght> in <stem>; ignored",
          ":5: <substem> 9 names no level; dropped"}},
        {"not_parsing", "<leaf><stems></leaf>", kExitLeafFile, {}},
    };
    for (const CheckRun& r : runs) {
        ScratchFolder scratch;
        std::string leaf = scratch.Write("leaf.xml", r.text);
        ProgramResult run = RunRender({"--check", leaf});
        EXPECT_EQ(run.exitCode, r.exitCode) << r.what << ": " << run.err;
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
             at = end + 1)
            lines.push_back(run.out.substr(at, end - at));
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(lines.size(), r.lines.size()) << r.what << ":\n" << run.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Searching backwards from position 0 can match at the start alone, so this tests that
            // the line begins with the path and a colon.
            EXPECT_EQ(lines[i].rfind(leaf + ":", 0), 0u) << lines[i];
            EXPECT_TRUE(Contains(lines[i], r.lines[i])) << lines[i];
        }
        ExpectOurMessages(run.err);
        EXPECT_EQ(scratch.Listing(), std::vector<std::string>{"leaf.xml"}) << "rendered";
    }
}

TEST(Check, EveryShippedLeafIsClean) {
    std::vector<std::string> leaves{Asset("new.leaf.xml")};
    // There is no filter by extension, so whatever is put into the examples folder must be a leaf
    // file that passes --check.
    for (const fs::directory_entry& entry : fs::directory_iterator(Asset("examples")))
        leaves.push_back(entry.path().string());
    for (const std::string& leaf : leaves) {
        ProgramResult run = RunRender({"--check", leaf});
        EXPECT_EQ(run.exitCode, 0) << leaf << ":\n" << run.out;
    }
}

struct ConventionCase {
    const char* what;
    std::vector<std::string> args; // LEAF and OUT/ are replaced by the scratch leaf and folder
    int exitCode;
    const char* message; // part of standard error ("" for none expected)
};

TEST(CommandLine, FollowsTheConventions) {
    const ConventionCase cases[] = {
        {"seed_with_equals", {"--seed=5", "--svg=OUT/a.svg", "LEAF"}, 0, ""},
        {"repeated_file",
         {"--svg", "OUT/a.svg", "--svg", "OUT/b.svg", "LEAF"},
         kExitUsage,
         "--svg is given 2 times"},
        {"no_output", {"--seed", "5", "LEAF"}, kExitUsage, "--svg, --png, --preview"},
        {"extension_mismatch",
         {"--seed", "5", "--png", "OUT/a.svg", "LEAF"},
         0,
         "warning: --png writes PNG, but"},
        {"missing_leaf", {"--svg", "OUT/a.svg", "OUT/none.xml"}, kExitLeafFile, "File not found"},
        {"picture_too_large",
         {"--size", "8000x8000", "--scale", "2", "--png", "OUT/a.png", "LEAF"},
         1,
         "16000 by 16000 pixels, more than 8192 a side"},
        {"unknown_level",
         {"--params", "OUT", "--level", "Nope", "LEAF"},
         kExitUsage,
         "no level named 'Nope' for --params (Midrib, Leaflet)"},
    };
    for (const ConventionCase& c : cases) {
        ScratchFolder scratch;
        std::string leaf = scratch.Write("leaf.xml", Sample("opposite_pairs"));
        std::vector<std::string> args;
        for (std::string a : c.args) {
            // LEAF must be the whole argument, but OUT may stand anywhere in it, as in
            // --svg=OUT/a.svg. Just the first OUT of an argument is replaced.
            if (a == "LEAF")
                a = leaf;
            else if (std::size_t out = a.find("OUT"); out != std::string::npos)
                a.replace(out, 3, scratch.Path().string());
            args.push_back(a);
        }
        ProgramResult run = RunRender(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << ": " << run.err;
        // Silence is tied to the message and not to the exit code, because a warning, as for the
        // mismatched extension, still ends with 0.
        EXPECT_EQ(run.err.empty(), std::string(c.message).empty()) << c.what << ": " << run.err;
        ExpectOurMessages(run.err);
    }
}

TEST(CommandLine, EqualsFormGivesTheSameFiles) {
    ScratchFolder scratch;
    std::string leaf = scratch.Write("leaf.xml", Sample("opposite_pairs"));
    // The slash binds before the plus, so the option name is put in front of the finished path.
    // Both runs use seed 9, which leaves the form of the arguments as the difference between them.
    ASSERT_EQ(RunRender({"--seed=9", "--svg=" + scratch / "a.svg", leaf}).exitCode, 0);
    ASSERT_EQ(RunRender({"--seed", "9", "--svg", scratch / "b.svg", leaf}).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(scratch / "a.svg"), ReadFileBytes(scratch / "b.svg"));
}

TEST(CommandLine, StatsNameTheLeafAndTheOutputs) {
    ScratchFolder scratch;
    std::string leaf = scratch.Write("leaf.xml", Sample("opposite_pairs"));
    ProgramResult run = RunRender({"--seed", "4", "--variants", "2", "--svg", scratch / "v.svg",
                                   "--png", scratch / "v.png", "--stats", leaf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Two variants from seed 4 have the seeds 4 and 5 and the file suffixes 0 and 1. The pattern
    // takes either on each line, so it does not check their order. The paths go in unescaped: a
    // dot matches any character, and the scratch path must hold no other character with a meaning
    // in a regex.
    std::regex line("\\{\"leaf\": \"" + leaf +
                    "\", \"seed\": (4|5), \"stems\": [0-9]+, \"truncated\": false, "
                    "\"milliseconds\": [0-9.]+, \"outputs\": \\[\"" +
                    scratch / "v-[01].svg\", \"" + scratch / "v-[01].png\"\\]\\}");
    std::size_t lines = 0;
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
         at = end + 1, ++lines)
        EXPECT_TRUE(std::regex_match(run.out.substr(at, end - at), line))
            << run.out.substr(at, end - at);
    // Needed besides the pattern, because with no output at all the loop would check nothing.
    EXPECT_EQ(lines, 2u);
}

TEST(CommandLine, ParamsWriteTheNamedLevel) {
    ScratchFolder scratch;
    std::string leaf = scratch.Write("leaf.xml", Sample("opposite_pairs"));
    // Both folders are made beforehand because --params does not create its folder, as the third
    // run shows.
    fs::create_directories(scratch.Path() / "root");
    fs::create_directories(scratch.Path() / "leaflet");
    ASSERT_EQ(RunRender({"--params", scratch / "root", leaf}).exitCode, 0);
    ASSERT_EQ(RunRender({"--params", scratch / "leaflet", "--level", "Leaflet", leaf}).exitCode, 0);
    // Code 1 instead of 2 also shows that a level can be given by number, since an unknown level
    // is a usage error.
    ASSERT_EQ(RunRender({"--params", scratch / "one", "--level", "1", leaf}).exitCode, 1)
        << "a missing folder is an output failure";
    std::string root, leaflet;
    for (const char* name :
         {"curvature", "strength", "bladeshape", "veinshape", "spacing", "angle"}) {
        root += ReadFileBytes(scratch / ("root/" + std::string(name) + ".svg"));
        leaflet += ReadFileBytes(scratch / ("leaflet/" + std::string(name) + ".svg"));
    }
    // The six files of a level are compared as one text, so a difference in a single curve is
    // enough.
    EXPECT_NE(root, leaflet);
}

TEST(Sheet, PadsEachCellAndWritesItsSeedUnderIt) {
    ScratchFolder scratch;
    std::string leaf = scratch.Write("leaf.xml", Sample("opposite_pairs"));
    ProgramResult run = RunRender({"--seed", "20", "--variants", "4", "--fit", "--size", "100x80",
                                   "--sheet", scratch / "sheet.png", leaf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    RgbaImage sheet = ReadPng(scratch / "sheet.png");
    // A cell is 100 + 16 = 116 wide and 80 + 16 + 16 = 112 high. Four variants make two rows of
    // two, so the sheet must be 232 by 224.
    const int pad = 8, label = 16, cellW = 100 + 2 * pad, cellH = 80 + 2 * pad + label;
    ASSERT_EQ(sheet.Width(), 2 * cellW);
    ASSERT_EQ(sheet.Height(), 2 * cellH);
    for (int cell = 0; cell < 4; ++cell) {
        // Cells run row by row: cell 3 starts at x 116 and y 112.
        int x0 = cell % 2 * cellW, y0 = cell / 2 * cellH;
        int padding = 0, picture = 0, seed = 0;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) {
                bool covered = sheet.Alpha(x0 + x, y0 + y) > 0;
                bool inPicture = x >= pad && x < pad + 100 && y >= pad && y < pad + 80;
                // The label starts at row 96, below the lower padding, and takes the full width of
                // the cell. A covered pixel in neither picture nor label counts as padding, which
                // must stay fully transparent.
                bool inLabel = y >= 80 + 2 * pad;
                (inPicture ? picture : inLabel ? seed : padding) += covered;
            }
        EXPECT_EQ(padding, 0) << cell;
        // Out of 8000 pixels, so this asks that a leaf is there and not how large it is.
        EXPECT_GT(picture, 400) << cell;
        EXPECT_GT(seed, 40) << cell << ": no seed written";
    }
}

TEST(Watch, RendersAgainAfterTheFileIsRewritten) {
    ScratchFolder scratch;
    std::string leaf = scratch.Write("leaf.xml", Sample("opposite_pairs"));
    RunningProgram watch(
        RenderCommand({"--watch", "--seed", "2", "--svg", scratch / "leaf.svg", leaf}));
    ASSERT_TRUE(watch.Started());
    // The counts in the three waits go up from 1 to 3 because the same process prints all the
    // lines. The SVG is read after the wait, since before the line appears it may be missing or
    // half written.
    ASSERT_TRUE(watch.WaitForLines("frondel-render: rendered", 1, kWatchLimit)) << watch.Output();
    std::string first = ReadFileBytes(scratch / "leaf.svg");
    // Written in place and then replaced by a rename, the two ways editors save.
    { std::ofstream(leaf, std::ios::trunc) << Sample("single_default_stem"); }
    ASSERT_TRUE(watch.WaitForLines("frondel-render: rendered", 2, kWatchLimit)) << watch.Output();
    std::string second = ReadFileBytes(scratch / "leaf.svg");
    EXPECT_NE(first, second);
    // Written under another name first, so the rename swaps in a complete file in one step.
    // Afterwards the path leads to a different file, and a watch tied to the old one would miss
    // the change.
    scratch.Write("leaf.xml.new", Sample("opposite_pairs"));
    fs::rename(scratch / "leaf.xml.new", leaf);
    ASSERT_TRUE(watch.WaitForLines("frondel-render: rendered", 3, kWatchLimit)) << watch.Output();
    EXPECT_EQ(ReadFileBytes(scratch / "leaf.svg"), first) << "the same file and seed";
    // Interrupting is the normal way to end watch mode, so the program must exit with 0 instead of
    // dying from the signal.
    ProgramResult end = watch.Interrupt(kWatchLimit);
    EXPECT_FALSE(end.timedOut);
    EXPECT_EQ(end.exitCode, 0) << end.err << " signal " << end.signal;
    EXPECT_TRUE(Contains(end.out, scratch / "leaf.svg")) << end.out;
}

} // namespace
