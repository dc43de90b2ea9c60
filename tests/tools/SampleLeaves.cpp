// The hand-written leaf documents of the end-to-end tests.
#include "SampleLeaves.h"

#include <cstdio>

namespace {

// Builds leaf documents as XML text, from single fields up to whole leaves. Values are formatted
// into fragments, StemXml wraps these into a stem with the list of its child ids, and LeafXml
// joins the stems in the given order under one root element. Names and values go in as they stand,
// so they must already be valid XML text. Stems refer to one another by id alone, so the ids in a
// child list have to match stems of the same leaf.
std::string Attributes(const CurvePoint& p) {
    char text[160];
    std::snprintf(text, sizeof text, " x=\"%.2f\" y=\"%.2f\" randx=\"%.2f\" randy=\"%.2f\" ", p.x,
                  p.y, p.randx, p.randy);
    return text;
}

// The name fills both the opening and the closing tag. Numbers are rounded to two decimals, and
// snprintf cuts text beyond the buffer, so names have to stay short.
std::string Group(const std::string& name, double rla, double rlbc, double rlbl, double rlbh) {
    char text[240];
    std::snprintf(text, sizeof text,
                  "      <%s><rla>%.2f</rla><rlbc>%.2f</rlbc><rlbl>%.2f</rlbl>"
                  "<rlbh>%.2f</rlbh></%s>\n",
                  name.c_str(), rla, rlbc, rlbl, rlbh, name.c_str());
    return text;
}

// Takes the value as text, so the caller picks the number format: "0.60" is written with its
// trailing zero.
std::string Field(const std::string& name, const std::string& value) {
    return "      <" + name + ">" + value + "</" + name + ">\n";
}

// A gently bending centre line whose points wander with the seed.
std::string WanderingCurvature(double range) {
    // Four points make one segment. Both control points get the range in x and y, but the end
    // point only in y, so its x stays at 512.
    return CurveXml(
        "curvature",
        {{0, 64}, {90, 80, range, range}, {190, 96, range, range}, {512, 90, 0, range}});
}

// A blade as broad as a real leaf's; the construction default is a narrow sliver.
std::string BroadBlade() {
    // The outline starts and ends at y 0. Halfway, at t = 0.5, the control heights lift it to 3/8
    // * (110 + 120) = 86.25.
    return CurveXml("shape", {{0, 0}, {100, 110}, {330, 120}, {512, 0}});
}

} // namespace

// Points come as one start point followed by threes: two control points and an end point, which is
// also the start of the next segment. So 4 points give 1 segment and 7 give 2; points that do not
// fill a segment are dropped. The empty case is handled apart because the unsigned size() - 1
// would wrap around.
std::string CurveXml(const std::string& name, const std::vector<CurvePoint>& points) {
    std::size_t segments = points.empty() ? 0 : (points.size() - 1) / 3;
    std::string text =
        "      <" + name + " type=\"bezier\" segments=\"" + std::to_string(segments) + "\">\n";
    if (!points.empty())
        text += "        <firstpoint " + Attributes(points[0]) + " />\n";
    for (std::size_t s = 0; s < segments; ++s) {
        text += "          <segment>\n";
        // For s = 1 these are points 4, 5 and 6; point 3 has already been written as the end of
        // the first segment.
        text += "            <controlpoint id=\"1\" " + Attributes(points[1 + 3 * s]) + " />\n";
        text += "            <controlpoint id=\"2\" " + Attributes(points[2 + 3 * s]) + " />\n";
        text += "            <endpoint " + Attributes(points[3 + 3 * s]) + " />\n";
        text += "          </segment>\n";
    }
    return text + "      </" + name + ">\n";
}

// `fields` must hold complete elements, such as Field, Group or CurveXml return. The substems
// element is written even when the list is empty.
std::string StemXml(int id, const std::string& name, const std::string& fields,
                    const std::vector<int>& substems) {
    std::string text = "    <stem>\n" + Field("id", std::to_string(id)) + Field("name", name) +
                       fields + "      <substems>\n";
    for (int sub : substems)
        text += "        <substem>" + std::to_string(sub) + "</substem>\n";
    return text + "      </substems>\n    </stem>\n";
}

std::string LeafXml(const std::vector<std::string>& stems) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                       "<leaf xmlns=\"https://frondel.example/leaf\" version=\"1.0\">\n"
                       "  <stems>\n";
    for (const std::string& stem : stems)
        text += stem;
    return text + "  </stems>\n</leaf>\n";
}

std::vector<SampleLeaf> SampleLeaves() {
    std::vector<SampleLeaf> leaves;
    // Only the id and name are set here, so the rest is left to the reader of the document.
    leaves.push_back({"single_default_stem", LeafXml({StemXml(0, "Stem", "")})});
    leaves.push_back(
        {"opposite_pairs",
         LeafXml({StemXml(0, "Midrib", Field("maxlength", "0.60") + WanderingCurvature(6), {1}),
                  StemXml(1, "Leaflet",
                          Field("distribution", "0") + Field("maxlength", "0.25") + BroadBlade() +
                              Group("anglerandomize", 0.15, 0, 0, 0),
                          {})})});
    // A chain of three levels: stem 0 lists 1, which lists 2.
    leaves.push_back(
        {"toothed_alternate_combined",
         LeafXml({StemXml(0, "Blade",
                          Field("combined", "1") + Field("hasmargin", "1") +
                              Field("marginrepeat", "12.00") + Field("maxlength", "0.55") +
                              WanderingCurvature(4),
                          {1}),
                  StemXml(1, "Lobe",
                          Field("distribution", "1") + Field("hasmargin", "1") +
                              Field("marginrepeat", "6.00") + Field("maxlength", "0.30") +
                              BroadBlade() + Field("tip", "1"),
                          {2}),
                  StemXml(2, "Vein", Field("distribution", "3") + Field("hasblade", "0"))})});
    leaves.push_back(
        {"circular_ring_with_tip",
         LeafXml({StemXml(0, "Stalk", Field("maxlength", "0.35") + Field("sprout", "0.80"), {1}),
                  StemXml(1, "Petal",
                          Field("distribution", "2") + Field("maxlength", "0.20") + BroadBlade() +
                              Field("tip", "1") + Group("lengthrandomize", 0.10, 0, 0, 0))})});
    // Two siblings under one parent, differing in distribution, 4 against 5, and in length.
    leaves.push_back(
        {"top_and_bottom_sides",
         LeafXml(
             {StemXml(0, "Frond", Field("maxlength", "0.50"), {1, 2}),
              StemXml(1, "Upper",
                      Field("distribution", "4") + Field("maxlength", "0.15") + BroadBlade()),
              StemXml(2, "Lower",
                      Field("distribution", "5") + Field("maxlength", "0.12") + BroadBlade())})});
    return leaves;
}

// Stem 1 lists 2 and stem 2 lists 1, so following the ids has no end of its own; a limit has to
// come from whatever expands the leaf.
std::string RunawayCycleLeaf() {
    // All four points lie at y 300, which makes the cubic constant: the power does not fall off
    // along the curve.
    std::string power = CurveXml("power", {{0, 300}, {120, 300}, {300, 300}, {512, 300}});
    // Ids from 1: a sub level id of 0 ends a `substems` list.
    return LeafXml({StemXml(1, "Runaway", power, {2}), StemXml(2, "Back", power, {1})});
}
