// Locale-free numbers and Windows-1252 text.
#include "NumberText.h"
#include "Windows1252Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>

// The expected text is printed under the "C" numeric locale, and the German locale is put back
// before FormatFixed2 runs, so a decimal comma in its output would differ from the expected point.
// Where the machine lacks that locale, setlocale changes nothing and the comparison still holds.
TEST(NumberText, FormatsLikePrintfInEveryLocale) {
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // a comma locale where the machine has one
    const double values[] = {0.5, -572.9578f, 1145.9156f, 0.125, 0.135, 2.675, -0.001, 1e9, 0.0};
    for (double v : values) {
        char expected[64];
        std::setlocale(LC_NUMERIC, "C");
        std::snprintf(expected, sizeof expected, "%.2f", v);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        EXPECT_EQ(FormatFixed2(v), expected) << v;
    }
    EXPECT_EQ(FormatFixed2(-572.9578f), "-572.96");
    // The locale belongs to the whole process, so it is reset for whatever runs next.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, ParsesLikeTheCLibrary) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"12", 12, 12.0},
        {"  -7abc", -7, -7.0},
        {"+3.75", 3, 3.75},
        {"", 0, 0.0},
        {"x1", 0, 0.0},
        {"0.50", 0, 0.5},
        {"1e3", 1, 1000.0},
        {".5", 0, 0.5},
        {"99999999999", 2147483647, 99999999999.0},
        {"-1145.92", -1145, -1145.92},
        {"0x10", 0, 16.0},
        {"0X1p4", 0, 16.0},
        {"\x10x1", 0, 0.0}, // only "0" folds to "0": not a hexadecimal prefix
        {"\v\f 42", 42, 42.0},
    };
    // Each text goes through both parsers, which stop at different places: "1e3" is 1 as an
    // integer because the digits end at the e, but 1000 as a double. "99999999999" does not fit an
    // int and clamps to 2147483647.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt(c.text), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.asDouble) << c.text;
    }
    EXPECT_TRUE(std::isinf(ParseDouble("1e999")));
    EXPECT_EQ(ParseDouble("1e-999"), 0.0);
    EXPECT_TRUE(std::isnan(ParseDouble("nan")));
    EXPECT_TRUE(std::isinf(ParseDouble("-inf")));
    EXPECT_TRUE(std::isinf(ParseDouble("\tINFINITY")));
    EXPECT_TRUE(std::isnan(ParseDouble("NaN")));
}

TEST(Windows1252Text, RoundTripsThroughUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "\xE2\x82\xAC");       // the euro sign
    EXPECT_EQ(Utf8ToWindows1252("a\xE4\xB8\x80z", '?'), "a?z"); // no single-byte form
    EXPECT_EQ(Utf8ToWindows1252("a\xE4\xB8\x80z"), "az");
    // A lead byte with nothing after it is invalid, and so is 0xE9 followed by a plain letter
    // where a continuation byte must stand.
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    EXPECT_FALSE(IsValidUtf8("\xE9t\xE9"));
}
