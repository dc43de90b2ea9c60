// Leaf documents written by hand in the leaf file format, for running the renderer on
// without depending on the program's own writer.
#pragma once

#include <string>
#include <vector>

struct CurvePoint {
    double x, y, randx = 0, randy = 0;
};

// A curve element: the first point, then three points (control 1, control 2, end) per segment.
std::string CurveXml(const std::string& name, const std::vector<CurvePoint>& points);
// A stem element with the given id, name and sub level ids; `fields` holds any further
// elements (fields left out keep their construction defaults when read).
std::string StemXml(int id, const std::string& name, const std::string& fields,
                    const std::vector<int>& substems = {});
// A whole leaf file around the stem elements.
std::string LeafXml(const std::vector<std::string>& stems);

struct SampleLeaf {
    std::string name; // usable as a test name
    std::string text;
};

// A few small leaves that between them use every distribution, margins, combined groups,
// tips and random ranges.
std::vector<SampleLeaf> SampleLeaves();

// Two levels that are each other's sub level and hand on more strength than they have (a
// `power` curve above 256): growth never ends by itself, only the generator's limits stop it.
std::string RunawayCycleLeaf();
