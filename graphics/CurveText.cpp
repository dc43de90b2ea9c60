// Writing curves as XML and SVG text, and reading the XML form back.
#include "CurveText.h"

#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace graphics {
namespace {

// An absent attribute leaves the field as it was. Callers build on that: positions carry over from
// segment to segment, and a point already in a path keeps the values the file doesn't give.
void ReadAttribute(const xml::Element& element, std::string_view name, float& field) {
    if (auto value = element.GetAttribute(name))
        field = static_cast<float>(ParseDouble(*value));
}

// The control points and end of a segment read so far; positions carry over between
// segments, random ranges start at 0 for each.
struct SegmentPoints {
    BezierPoint control1, control2, end;

    void Read(const xml::Element& segment) {
        // ReadPointAttributes skips absent attributes, so without this reset a segment that gives
        // no random range would take over the range of the segment before it.
        control1.randx = control1.randy = control2.randx = control2.randy = 0.0f;
        end.randx = end.randy = 0.0f;
        int cursor = 0;
        for (xml::Element c = segment.GetChild("controlpoint", &cursor); !c.IsEmpty();
             c = segment.GetChild("controlpoint", &cursor)) {
            auto id = c.GetAttribute("id");
            // Only the exact id "2" selects control 2; any other id, or none, fills control 1.
            // When two elements land on the same point, the later one overwrites just the
            // attributes it has.
            ReadPointAttributes(c, id && *id == "2" ? control2 : control1);
        }
        xml::Element endpoint = segment.GetChild("endpoint");
        // Without an endpoint element the end stays at the position read for the previous segment,
        // or at 0,0 for the first segment, with zero random ranges.
        if (!endpoint.IsEmpty())
            ReadPointAttributes(endpoint, end);
    }
};

// A float with two decimals as to_chars(double, fixed, 2) writes it (the exact value rounded
// half to even), by integer arithmetic on the float's bits; false for values it leaves to
// to_chars: not finite, or 2^24 and beyond.
bool FastFixed2(float value, char*& at) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 31;
    const int biased = static_cast<int>((bits >> 23) & 0xffu);
    std::uint64_t mantissa = bits & 0x7fffffu;
    // Returning before anything is written leaves `at` where it was, so the caller can let
    // to_chars write at the same place.
    if (biased == 255 || biased >= 127 + 24)
        return false;
    // Normal floats have an implied leading 1 bit that isn't stored. Subnormals (biased 0) lack it
    // and share the exponent of biased 1.
    if (biased != 0)
        mantissa |= 0x800000u;
    const int exponent = (biased != 0 ? biased : 1) - 127 - 23; // value = mantissa * 2^exponent
    std::uint64_t hundredths;                                   // value * 100, rounded
    const std::uint64_t scaled = mantissa * 100u;               // below 2^31
    if (exponent >= 0) {
        hundredths = scaled << exponent;
    } else if (exponent > -32) {
        // The shift is 1 to 31 here, so `half` is well defined. For 0.125 scaled is 838860800 and
        // the shift 26, which gives 12 and a rest of exactly half; 12 is even, so the result is
        // 0.12. 0.375 gives 37 and a half, and the odd 37 goes up to 0.38.
        const int shift = -exponent;
        hundredths = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (hundredths & 1u)))
            ++hundredths;
    } else {
        // scaled is below 2^31, so dividing it by 2^32 or more leaves less than 0.5.
        hundredths = 0; // below half a hundredth
    }
    // The sign comes from the float's bit, not from the rounded result, so -0.001 becomes "-0.00",
    // as to_chars writes it.
    if (negative)
        *at++ = '-';
    std::uint64_t whole = hundredths / 100u;
    char digits[24];
    int n = 0;
    // Digits come out lowest first and are copied in reverse below. The body runs at least once,
    // so a whole part of 0 still gives "0".
    do {
        digits[n++] = static_cast<char>('0' + whole % 10u);
        whole /= 10u;
    } while (whole != 0);
    while (n > 0)
        *at++ = digits[--n];
    const auto cents = static_cast<unsigned>(hundredths % 100u);
    *at++ = '.';
    *at++ = static_cast<char>('0' + cents / 10u);
    *at++ = static_cast<char>('0' + cents % 10u);
    return true;
}

// Appends "x,y " as FormatFixed2 writes each number, without a string per number: an SVG
// of a dense leaf holds millions of them.
void AppendCoordinates(std::string& out, float x, float y) {
    // A finite float takes at most 43 characters in this form (sign, 39 digits, point, two
    // decimals), so two of them and the separators fit.
    char text[820];
    char* end = text + sizeof text;
    auto number = [&](char* at, float value) {
        if (FastFixed2(value, at))
            return at;
        // Widening a float to double is exact, so this rounds the same value FastFixed2 would.
        auto result = std::to_chars(at, end, static_cast<double>(value),
                                    std::chars_format::fixed, 2);
        if (result.ec != std::errc())
            return std::copy_n("0.00", 4, at);
        return result.ptr;
    };
    char* at = number(text, x);
    *at++ = ',';
    at = number(at, y);
    *at++ = ' ';
    out.append(text, at);
}

// A translucent fill's opacity attribute (three decimals); nothing for an opaque or no fill.
std::string FillOpacity(std::uint32_t colour) {
    std::uint32_t alpha = colour >> 24;
    if (alpha == 0 || alpha == 255)
        return "";
    char text[16];
    // For example, alpha 128 gives 128 / 255 = 0.502. to_chars adds no terminating zero, so the
    // string is built up to result.ptr.
    auto result =
        std::to_chars(text, text + sizeof text, alpha / 255.0, std::chars_format::fixed, 3);
    return " fill-opacity=\"" + std::string(text, result.ptr) + "\"";
}

} // namespace

std::string PointAttributes(const BezierPoint& point) {
    return " x=\"" + FormatFixed2(point.x) + "\" y=\"" + FormatFixed2(point.y) + "\" randx=\"" +
           FormatFixed2(point.randx) + "\" randy=\"" + FormatFixed2(point.randy) + "\" ";
}

// Touches only these four fields; selection, distance and list node stay, so it can be used on a
// point that is already in a path.
void ReadPointAttributes(const xml::Element& element, BezierPoint& point) {
    ReadAttribute(element, "x", point.x);
    ReadAttribute(element, "y", point.y);
    ReadAttribute(element, "randx", point.randx);
    ReadAttribute(element, "randy", point.randy);
}

std::string WriteCurveXml(std::string_view name, const BezierPath& path) {
    const std::string indent(6, ' '), inner(8, ' ');
    std::string out = indent + "<" + std::string(name) + " type=\"bezier\" segments=\"" +
                      std::to_string(path.SegmentCount()) + "\">\n";
    // An empty path gets no firstpoint element, which is how ReadCurveXml recognises an empty
    // curve.
    if (const BezierPoint* first = path.FirstPoint())
        out += indent + "  <firstpoint " + PointAttributes(*first) + " />\n";
    // A segment's start isn't written, since it is the previous segment's end or the first point.
    for (auto* node = path.segments.OrderedFirstNode(); node; node = node->orderedNext) {
        const BezierSegment& s = *node->item;
        out += inner + "  <segment>\n";
        out += inner + "    <controlpoint id=\"1\" " + PointAttributes(s.control1) + " />\n";
        out += inner + "    <controlpoint id=\"2\" " + PointAttributes(s.control2) + " />\n";
        out += inner + "    <endpoint " + PointAttributes(*s.end) + " />\n";
        out += inner + "  </segment>\n";
    }
    return out + indent + "</" + std::string(name) + ">\n";
}

void ReadCurveXml(const xml::Element& element, BezierPath& path) {
    path.ClearToFirstPoint();
    xml::Element firstpoint = element.GetChild("firstpoint");
    if (firstpoint.IsEmpty()) {
        path.Destroy(); // a curve without a first point is empty
        return;
    }
    // The first point must be in place before any AddSegment call, because the first segment
    // starts at it.
    BezierPoint* first = path.FirstPoint();
    if (!first) { // emptied by an earlier read
        first = new BezierPoint();
        first->node = path.points.Add(first, 0.0f);
    }
    ReadPointAttributes(firstpoint, *first);
    // Declared outside the loop so that positions carry over from one segment to the next.
    SegmentPoints points;
    int cursor = 0;
    for (xml::Element segment = element.GetChild("segment", &cursor); !segment.IsEmpty();
         segment = element.GetChild("segment", &cursor)) {
        points.Read(segment);
        path.AddSegment(points.control1, points.control2, points.end);
    }
}

std::string SvgColour(std::uint32_t colour) {
    char text[8];
    // 0xff112233 gives "#332211". The top byte is left out; for fills, FillOpacity writes it
    // separately. The buffer holds exactly "#", six digits and the terminating zero.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xffu, (colour >> 8) & 0xffu,
                  (colour >> 16) & 0xffu);
    return text;
}

std::string PathToSvg(const BezierPath& path, float height) {
    // SVG's y axis points down, so a height mirrors the curve: with height 100, y 30 is written as
    // 70.
    auto y = [height](float v) { return height == -1.0f ? v : height - v; };
    std::string out = " <path stroke=\"" + SvgColour(path.strokeColour) + "\" fill=\"" +
                      ((path.fillColour >> 24) != 0 ? SvgColour(path.fillColour) : "none") + "\"" +
                      FillOpacity(path.fillColour) + " stroke-width=\"" +
                      FormatFixed2(path.strokeWidth) + "\" d=\"";
    // Three coordinate pairs such as "123.45,123.45 " and the " C" take 44 characters, so 48 a
    // segment usually avoids regrowth; longer numbers merely make the string grow.
    out.reserve(out.size() + 48 * static_cast<std::size_t>(path.SegmentCount()) + 32);
    if (const BezierPoint* first = path.FirstPoint()) {
        out += " M";
        AppendCoordinates(out, first->x, y(first->y));
    }
    // "C" draws from the current point, which is the end of the previous command, so only the two
    // controls and the end are written.
    for (auto* node = path.segments.OrderedFirstNode(); node; node = node->orderedNext) {
        const BezierSegment& s = *node->item;
        out += " C";
        AppendCoordinates(out, s.control1.x, y(s.control1.y));
        AppendCoordinates(out, s.control2.x, y(s.control2.y));
        AppendCoordinates(out, s.end->x, y(s.end->y));
    }
    out += " \" /> \n";
    return out;
}

} // namespace graphics
