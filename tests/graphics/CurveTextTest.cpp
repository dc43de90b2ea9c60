// Curve text forms: the XML element, reading it back, and SVG path elements.
#include "CurveText.h"

#include "Xml.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>

using graphics::BezierPath;
using graphics::BezierPoint;

namespace {

// The curve element inside a leaf document, as the reader sees it.
xml::Element ParseCurve(const std::string& curve) {
    // ParseString hands back the outer leaf element, so GetChild(0) is the curve itself. EXPECT_EQ
    // only records a parse error and carries on, so the child is still fetched after one.
    xml::ParseResult result = xml::ParseString("<leaf>" + curve + "</leaf>");
    EXPECT_EQ(result.error, 0);
    return result.element.GetChild(0);
}

BezierPoint Ranged(float x, float y, float rx, float ry) {
    BezierPoint p;
    p.x = x;
    p.y = y;
    p.randx = rx;
    p.randy = ry;
    return p;
}

} // namespace

// The whole text is compared, so the indentation and the double spaces before attributes belong to
// the format being pinned. The first point stands outside the segment, which holds two numbered
// controls and its end.
TEST(CurveText, DefaultPowerCurveElement) {
    BezierPath power(0.0f, 0.0f);
    power.AddSegment(120.0f, 150.0f, 300.0f, 100.0f, 512.0f, 0.0f);
    EXPECT_EQ(graphics::WriteCurveXml("power", power),
              "      <power type=\"bezier\" segments=\"1\">\n"
              "        <firstpoint  x=\"0.00\" y=\"0.00\" randx=\"0.00\" randy=\"0.00\"  />\n"
              "          <segment>\n"
              "            <controlpoint id=\"1\"  x=\"120.00\" y=\"150.00\" randx=\"0.00\" "
              "randy=\"0.00\"  />\n"
              "            <controlpoint id=\"2\"  x=\"300.00\" y=\"100.00\" randx=\"0.00\" "
              "randy=\"0.00\"  />\n"
              "            <endpoint  x=\"512.00\" y=\"0.00\" randx=\"0.00\" randy=\"0.00\"  />\n"
              "          </segment>\n"
              "      </power>\n");
}

TEST(CurveText, WriteThenReadKeepsPositionsAndRangesToTwoDecimals) {
    // The writer and the reader both run under this locale, so a decimal comma on either side
    // would spoil the values checked below.
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // a comma locale, where the machine has one
    BezierPath path(1.234f, 5.678f);
    path.FirstPoint()->randx = 0.5f;
    path.AddSegment(Ranged(10.111f, 20, 1, 2), Ranged(30, 40.005f, 3, 4), Ranged(50, 60, 5, 6.25f));
    path.AddSegment(Ranged(70, 80, 0, 0), Ranged(90, 100, 0, 0), Ranged(512, 256, 7, 8));
    BezierPath read;
    graphics::ReadCurveXml(ParseCurve(graphics::WriteCurveXml("shape", path)), read);
    // The locale is shared by the whole process. It goes back before ASSERT_EQ, which leaves the
    // test at once on failure and would otherwise leave the comma locale to later tests.
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(read.SegmentCount(), 2);
    // 1.234 is written as 1.23 and 5.678 as 5.68, so the expected values are the rounded ones.
    EXPECT_FLOAT_EQ(read.FirstPoint()->x, 1.23f);
    EXPECT_FLOAT_EQ(read.FirstPoint()->y, 5.68f);
    EXPECT_FLOAT_EQ(read.FirstPoint()->randx, 0.5f);
    const graphics::BezierSegment& first = *read.FirstSegment();
    EXPECT_FLOAT_EQ(first.control1.x, 10.11f);
    EXPECT_FLOAT_EQ(first.control2.randx, 3.0f);
    EXPECT_FLOAT_EQ(first.end->randy, 6.25f);
    EXPECT_FLOAT_EQ(read.LastPoint()->x, 512.0f);
    EXPECT_FLOAT_EQ(read.LastPoint()->randy, 8.0f);
    // Once rounded, the values must survive another write and read unchanged, so the second text
    // has to equal the first.
    BezierPath again;
    graphics::ReadCurveXml(ParseCurve(graphics::WriteCurveXml("shape", read)), again);
    EXPECT_EQ(graphics::WriteCurveXml("shape", again), graphics::WriteCurveXml("shape", read));
}

TEST(CurveText, MissingIdsEndpointsAndFirstPoint) {
    BezierPath path(3.0f, 4.0f);
    graphics::ReadCurveXml(
        ParseCurve("<c><firstpoint x=\"1\"/><segment><controlpoint x=\"5\" y=\"6\"/>"
                   "<controlpoint x=\"7\" y=\"8\" randx=\"2\"/><endpoint x=\"9\" y=\"10\"/>"
                   "</segment><segment><controlpoint id=\"2\" x=\"11\"/></segment></c>"),
        path);
    ASSERT_EQ(path.SegmentCount(), 2);
    EXPECT_FLOAT_EQ(path.FirstPoint()->x, 1.0f);
    EXPECT_FLOAT_EQ(path.FirstPoint()->y, 4.0f); // absent attributes keep the old value
    const graphics::BezierSegment& first = *path.FirstSegment();
    EXPECT_FLOAT_EQ(first.control1.x, 7.0f); // both id-less points went to control 1
    EXPECT_FLOAT_EQ(first.control1.randx, 2.0f);
    // Nothing was routed to control 2, so it stays at zero.
    EXPECT_FLOAT_EQ(first.control2.x, 0.0f);
    const graphics::BezierSegment& second = *path.LastSegment();
    EXPECT_FLOAT_EQ(second.end->x, 9.0f); // no endpoint: the previous end position
    // Here id="2" sends the lone control point to control 2.
    EXPECT_FLOAT_EQ(second.control2.x, 11.0f);
    EXPECT_FLOAT_EQ(second.control1.randx, 0.0f); // ranges start at 0 for each segment

    // Reading replaces the old curve. A segment without a firstpoint element leaves the path with
    // no points, and EvaluateY then answers -1.
    graphics::ReadCurveXml(ParseCurve("<c><segment/></c>"), path);
    EXPECT_EQ(path.FirstPoint(), nullptr);
    EXPECT_EQ(path.EvaluateY(10.0f), -1.0f);
    graphics::ReadCurveXml(ParseCurve("<c><firstpoint x=\"2\" y=\"3\"/></c>"), path);
    ASSERT_NE(path.FirstPoint(), nullptr); // an emptied curve can be read again
    EXPECT_FLOAT_EQ(path.FirstPoint()->x, 2.0f);
}

TEST(CurveText, SvgPathElement) {
    BezierPath path(10.0f, 56.0f);
    path.AddSegment(1, 2, 3, 4, 5, 6);
    path.fillColour = 0xff208000;
    // A height of 256 turns y over: 56 becomes 200 and 2 becomes 254. Colours are written low byte
    // first, so 0xff208000 gives #008020.
    EXPECT_EQ(graphics::PathToSvg(path, 256.0f),
              " <path stroke=\"#000000\" fill=\"#008020\" stroke-width=\"1.00\" d=\" M10.00,200.00 "
              " C1.00,254.00 3.00,252.00 5.00,250.00  \" /> \n");
    // A zero top byte turns the fill into "none", whatever the lower bytes hold.
    path.fillColour = 0x00ffffff;
    path.strokeColour = 0xff104080;
    // A negative height leaves y as it is, so 56 stays 56.
    EXPECT_EQ(graphics::PathToSvg(path, -1.0f),
              " <path stroke=\"#804010\" fill=\"none\" stroke-width=\"1.00\" d=\" M10.00,56.00 "
              " C1.00,2.00 3.00,4.00 5.00,6.00  \" /> \n");
    BezierPath bare(0.0f, 0.0f);
    EXPECT_EQ(graphics::PathToSvg(bare, 256.0f),
              " <path stroke=\"#000000\" fill=\"none\" stroke-width=\"1.00\" d=\" M0.00,256.00  \" "
              "/> \n");
}

// Path coordinates are written from the float's exact value rounded half to even, as
// to_chars(double, fixed, 2) does, up to and beyond where integer formatting takes over.
TEST(CurveText, SvgCoordinatesRoundAsToChars) {
    // 0.125 and 0.375 are exact ties in binary and go to the even digit, 0.12 and 0.38. Small
    // negatives must keep their sign as -0.00, and 16777216 is 2^24.
    const float cases[] = {0.125f,     0.375f,      -0.125f,     0.005f,   1.005f,
                           -0.001f,    -0.0f,       0.0f,        1e-40f,   -1e-40f,
                           2.675f,     123.455f,    -99.995f,    0.994999f, 8388607.5f,
                           16777215.0f, 16777216.0f, -3.0e7f,     1.0e30f,   680.0f};
    for (float v : cases) {
        // Using v for x and -v for y tests both signs in one path element.
        BezierPath path(v, -v);
        std::string text = graphics::PathToSvg(path, -1.0f);
        // The longest value, 1e30, takes 31 digits plus ".00" and a sign, which fits the 60
        // characters given to the first number.
        char expected[128];
        char* at = expected;
        at = std::to_chars(at, expected + 60, static_cast<double>(v), std::chars_format::fixed, 2)
                 .ptr;
        *at++ = ',';
        at = std::to_chars(at, expected + 120, static_cast<double>(-v),
                           std::chars_format::fixed, 2)
                 .ptr;
        // The leading " M" and the closing space pin both ends, so a number with extra digits does
        // not match.
        std::string coordinates = " M" + std::string(expected, at) + " ";
        EXPECT_NE(text.find(coordinates), std::string::npos) << v << ": " << text;
    }
}
