// UTF-8 to Windows-1252: the shared range, the 0x80-0x9F table, and what is dropped.
#include "Windows1252Text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
};

class Utf8ToWindows1252Test : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8ToWindows1252Test, Converts) {
    EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToWindows1252Test,
    ::testing::Values(Case{"ascii", "Leaf 1.2", "Leaf 1.2"},
                      Case{"latin1", "\xC3\xA7\xC3\xB6\xC3\xBF", "\xE7\xF6\xFF"},
                      Case{"euro_and_quotes", "\xE2\x82\xAC\xE2\x80\x9C\xC5\xB8", "\x80\x93\x9F"},
                      // Turkish dotless i and CJK have no Windows-1252 form.
                      Case{"no_form_dropped",
                           "a\xC4\xB1"
                           "b\xE6\x97\xA5",
                           "ab"},
                      // The five unused bytes stand for the C1 controls of the same value.
                      Case{"c1_kept", "\xC2\x81x", "\x81x"},
                      Case{"truncated_sequence", "a\xC3", "a"},
                      Case{"overlong_and_stray", "\xC0\xAF\x80z", "z"},
                      Case{"surrogate", "\xED\xA0\x80q", "q"},
                      Case{"four_byte", "\xF0\x9F\x8C\xBF!", "!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252FromCodePoint, UnusedPositionsKeepTheirValue) {
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned and round-trip as C1 controls; the other
    // C1 code points have no byte.
    for (std::uint32_t unassigned : {0x81u, 0x8Du, 0x8Fu, 0x90u, 0x9Du})
        EXPECT_EQ(Windows1252FromCodePoint(unassigned), static_cast<int>(unassigned));
    EXPECT_EQ(Windows1252FromCodePoint(0x80), -1);
    EXPECT_EQ(Windows1252FromCodePoint(0), 0);
    EXPECT_EQ(Windows1252FromCodePoint(0x2122), 0x99);
}

TEST(Windows1252CodePoint, EveryByteRoundTrips) {
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(Windows1252FromCodePoint(Windows1252CodePoint(static_cast<unsigned char>(byte))),
                  byte);
    EXPECT_EQ(Windows1252CodePoint(0x80), 0x20ACu);
    EXPECT_EQ(Windows1252CodePoint(0x9D), 0x9Du);
}

} // namespace
