// frondel-res end to end on the writer's sample files: the listing in both forms, images
// extracted as PNG, and the exit codes and messages for files and arguments that are wrong.
#include "RgbaImage.h"
#include "RunProgram.h"
#include "SampleContainers.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Failed means the container was read but the wanted resource is absent or has nothing to extract.
// Usage means the arguments were refused, and Unreadable that the container could not be opened or
// parsed.
constexpr int ExitFailed = 1, ExitUsage = 2, ExitUnreadable = 255;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A 16-byte GUID in the tool's text form: the first byte, then zeros.
std::string GuidArg(int first) {
    // Two hex digits and the terminator. GuidArg(0x0a) gives "0a" and 30 zeros, the 32 digits the
    // tool asks for; a value above 0xff would lose digits here.
    char head[3];
    std::snprintf(head, sizeof head, "%02x", first);
    return head + std::string(30, '0');
}

class ResTool : public testing::Test {
protected:
    void SetUp() override {
        // Each test starts with all samples written into its own folder. The string is built from
        // an iterator range, so zero bytes inside a container are kept.
        for (const auto& sample : resource_test::SampleContainers())
            scratch.Write(sample.name, std::string(sample.bytes.begin(), sample.bytes.end()));
    }
    // The program path goes in front of the arguments, so an empty list still starts the tool,
    // just without a command.
    ProgramResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), FRONDEL_RES_PATH);
        return RunProgram(args, std::chrono::seconds(30));
    }
    ScratchFolder scratch;
};

TEST_F(ResTool, ListsTheTreeAsTextAndAsJson) {
    ProgramResult text = Run({"list", scratch / "links.raz"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, 7), "folder ");
    // Each level indents by two spaces, and the leading newline ties the match to the start of a
    // line: folder 0x0a is one level down, its link entries two.
    EXPECT_TRUE(Contains(text.out, "\n  folder " + GuidArg(0x0a) + " "));
    // Link 0x20 is shown as the image it leads to, although that image sits in the other folder,
    // later in the file.
    EXPECT_TRUE(Contains(text.out, "\n    => image " + GuidArg(0x21) + " 92 bytes  3x3 mode 9"));
    // No node in links.raz has GUID 0x99, so this link stays unresolved. It is listed in place and
    // the run still exits with 0.
    EXPECT_TRUE(Contains(text.out, "(missing: link " + GuidArg(0x22) + " to " + GuidArg(0x99)));
    EXPECT_TRUE(text.err.empty()) << text.err;

    ProgramResult images = Run({"list", scratch / "images.raz"});
    EXPECT_TRUE(Contains(images.out, "5x4 mode 12 lzma"));
    EXPECT_TRUE(Contains(images.out, "8x8 mode 8 jpeg"));
    EXPECT_TRUE(Contains(images.out, "2x2 mode 1 late"));

    ProgramResult json = Run({"list", "--json", scratch / "animation.raz"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    // Standard output holds the JSON object and nothing else.
    EXPECT_EQ(json.out.substr(0, 19), "{\"kind\":\"folder\",\"c");
    // The children array, the root object and one newline close the output, so text printed after
    // the JSON would fail here.
    EXPECT_EQ(json.out.substr(json.out.size() - 3), "]}\n");
    EXPECT_TRUE(Contains(json.out, "\"kind\":\"animation\",\"code\":\"0x03100000\",\"name\":\"\",\"guid\":\"" +
                                       GuidArg(0x10) + "\""));
    EXPECT_TRUE(Contains(json.out, "\"contents\":\"3 frames, ms 100 100 200\""));
}

TEST_F(ResTool, ExtractsImagesAsPng) {
    // One pixel at (x, y) is compared per image, in RGBA order. For the first case the stored BGRA
    // bytes 0, 5, 10, 15 become r 10, g 5, b 0, a 15. The tolerance is zero for the lossless
    // images and 8 for the JPEG, whose values shift when packed.
    struct Case {
        int guid;
        int width, height;
        int x, y;
        std::uint8_t r, g, b, a;
        int tolerance;
    };
    // Sample pixels are byte i = i * 5 + i / 7: pixel 0 of a BGRA image is (0, 5, 10, 15).
    const Case cases[] = {
        {0x02, 4, 3, 0, 0, 10, 5, 0, 15, 0},
        {0x03, 5, 4, 0, 0, 0, 0, 0, 5, 0},   // gray with alpha
        {0x04, 8, 8, 1, 0, 255, 255, 255, 5, 8}, // alpha JPEG: white, alpha ~ byte 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        // A separate output name per case keeps a PNG from an earlier case from being read in
        // place of a missing one.
        std::string out = scratch / ("image-" + std::to_string(c.guid) + ".png");
        ProgramResult run = Run({"extract", scratch / "images.raz", GuidArg(c.guid), out});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::string error;
        std::optional<RgbaImage> png = RgbaImage::Read(out, &error);
        ASSERT_TRUE(png) << error;
        EXPECT_EQ(png->Width(), c.width);
        EXPECT_EQ(png->Height(), c.height);
        const std::uint8_t* p = png->Pixel(c.x, c.y);
        const std::uint8_t want[4] = {c.r, c.g, c.b, c.a};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(p[k], want[k], c.tolerance) << k;
    }
}

TEST_F(ResTool, WrongFilesAndArgumentsHaveTheirExitCodesAndMessages) {
    std::string bad = scratch.Write("bad.raz", "VARNAY\x01\x00\x01\x00");
    // The length is passed because a plain literal would end at its first zero byte. The outer
    // size 0x10 covers one inner chunk: an 8-byte header, whose code the reader does not know, and
    // 8 bytes of content.
    std::string unknown = scratch.Write(
        "unknown.raz", std::string("VARNAX\0\0\1\0\0\0\0\0\0\0\1\1\x10\0\0\0\0\0\x77\x77\x08\0\0\0"
                                   "\x01\x02\x03\x04\x05\x06\x07\x08",
                                   38));
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* message; // part of standard error
    };
    // An unknown node is only reported: the listing goes on and exits with 0. The other rows end
    // with a nonzero code. The same damaged file gives ExitUnreadable for list and for extract,
    // but ExitUsage under an unknown command, which is refused whatever the file holds.
    const Case cases[] = {
        {{"list", bad}, ExitUnreadable, "bad.raz: error 2: Signiture mismatch"},
        {{"list", scratch / "none.raz"}, ExitUnreadable, "error 1: Cannot find the file specified"},
        {{"list", unknown}, 0, "Folder Resource: Unknown Node!!"},
        {{"extract", scratch / "images.raz", GuidArg(0x77), scratch / "x.png"}, ExitFailed,
         "no resource has GUID 77"},
        {{"extract", scratch / "animation.raz", GuidArg(0x10), scratch / "x.png"}, ExitFailed,
         "a animation resource has no content to extract"},
        {{"extract", scratch / "images.raz", "12345", scratch / "x.png"}, ExitUsage,
         "not a GUID of 32 hex digits"},
        {{"extract", bad, GuidArg(1), scratch / "x.png"}, ExitUnreadable, "Signiture mismatch"},
        {{"list"}, ExitUsage, "list takes one FILE"},
        {{"show", bad}, ExitUsage, "unknown command show"},
        {{}, ExitUsage, "no command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ProgramResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exit);
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
    // All the extract rows name this one output, so a single check shows that no failed extraction
    // left a file behind.
    EXPECT_FALSE(std::filesystem::exists(scratch / "x.png"));
}

} // namespace
