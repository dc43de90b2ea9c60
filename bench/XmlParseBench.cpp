// Parse time of a large leaf file (some 2 MB, hundreds of stems with ten curves each) by this
// reader, pugixml and libxml2, all reading the same bytes.
#include "Xml.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <pugixml.hpp>

#include <cstdio>
#include <string>

namespace {

// The format must hold exactly one floating-point conversion, because value is passed as a double.
// Text beyond 127 characters would be cut by snprintf.
void Line(std::string& out, const char* format, double value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

// Writes one curve element with its first point and the given number of segments. The seed only
// shifts coordinates and random ranges, so the same arguments give the same text and every run
// parses identical input.
void Curve(std::string& out, const char* name, int segments, int seed) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "      <%s type=\"bezier\" segments=\"%i\">\n", name,
                  segments);
    out += buffer;
    // The prefix brings the indentation, the tag and any id attribute; the lambda adds the
    // coordinates and closes the tag. It overwrites the shared buffer, which is fine because its
    // earlier content has already been appended. Seed 23 gives randx 1.00 (23 % 7 = 2) and randy
    // 0.75 (23 % 5 = 3).
    auto point = [&](const char* prefix, double x, double y) {
        std::snprintf(buffer, sizeof buffer,
                      "%s x=\"%.2f\" y=\"%.2f\" randx=\"%.2f\" randy=\"%.2f\"  />\n", prefix, x, y,
                      (seed % 7) * 0.5, (seed % 5) * 0.25);
        out += buffer;
    };
    point("        <firstpoint ", 0.0, 128.0 + seed % 40);
    for (int s = 0; s < segments; ++s) {
        // Splits the width of 512 evenly, each segment starting where the one before ended. With 4
        // segments, s = 1 spans 128 to 256 and its control points lie at 148.5 and 235.5.
        double x0 = 512.0 * s / segments, x1 = 512.0 * (s + 1) / segments;
        out += "          <segment>\n";
        point("            <controlpoint id=\"1\" ", x0 + 20.5, 150.25 - s);
        point("            <controlpoint id=\"2\" ", x1 - 20.5, 100.75 + s);
        point("            <endpoint ", x1, 64.0 + (seed + s) % 100);
        out += "          </segment>\n";
    }
    std::snprintf(buffer, sizeof buffer, "      </%s>\n", name);
    out += buffer;
}

void Group(std::string& out, const char* name) {
    out += std::string("      <") + name + ">\n";
    Line(out, "        <rla>%.2f</rla>\n", -572.96);
    Line(out, "        <rlbc>%.2f</rlbc>\n", 1145.92);
    Line(out, "        <rlbl>%.2f</rlbl>\n", 0.5);
    Line(out, "        <rlbh>%.2f</rlbh>\n", 1.0);
    out += std::string("      </") + name + ">\n";
}

void Stem(std::string& out, int id) {
    static const char* curves[] = {"curvature",   "power",         "shape", "thickness",
                                   "stemspacing", "straighten",    "angle", "length_power",
                                   "margin",      "marginstrength"};
    out += "    <stem>\n";
    // The int is converted to double by the call, and "%.0f" prints it without decimals.
    Line(out, "      <id>%.0f</id>\n", id);
    // The escaped ampersand makes entity handling part of what is timed.
    out += "      <name>Level &amp; side stem</name>\n";
    for (int c = 0; c < 10; ++c)
        Curve(out, curves[c], 1 + (id + c) % 4, id * 10 + c);
    static const char* scalars[] = {"sprout", "maxlength", "veinlength", "marginsizeleafpower",
                                    "marginrepeat"};
    for (const char* s : scalars)
        out += std::string("      <") + s + ">0.20</" + s + ">\n";
    out += "      <combined>0</combined>\n      <distribution>1</distribution>\n"
           "      <hasblade>1</hasblade>\n      <hasvein>1</hasvein>\n";
    for (const char* g : {"anglerandomize", "spacingrandomize", "lengthrandomize",
                          "marginrepeatrandomize", "levelstrengthrandomize"})
        Group(out, g);
    out += "      <substems>\n";
    Line(out, "        <substem>%.0f</substem>\n", id + 1);
    out += "      </substems>\n    </stem>\n";
}

// Built on the first call and kept for the whole run. The benchmarks call it before their timed
// loops, so building the text is not measured, and the returned reference stays valid.
const std::string& LeafFile() {
    static const std::string text = [] {
        std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                          "<leaf xmlns=\"https://frondel.example/leaf\" version=\"1.0\">\n"
                          "  <stems>\n";
        // The size is tested before each stem, so the text passes 2 MiB by less than one stem
        // before the closing tags are added.
        for (int id = 1; out.size() < 2 * 1024 * 1024; ++id)
            Stem(out, id);
        return out + "  </stems>\n</leaf>\n";
    }();
    return text;
}

void BM_Frondel(benchmark::State& state) {
    const std::string& text = LeafFile();
    for (auto _ : state) {
        // The result lives inside the loop body, so freeing the tree is timed along with parsing,
        // as it is for the other two parsers.
        xml::ParseResult r = xml::ParseString(text);
        if (r.error != 0)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(r.element.ChildCount());
    }
    // Total bytes over all iterations, from which the library reports a throughput beside the
    // time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Frondel)->Unit(benchmark::kMillisecond);

void BM_Pugixml(benchmark::State& state) {
    const std::string& text = LeafFile();
    for (auto _ : state) {
        pugi::xml_document doc;
        // load_buffer works on a private copy and leaves the shared text unchanged; the copy is
        // part of the measured time.
        pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
        if (!r)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Pugixml)->Unit(benchmark::kMillisecond);

void BM_Libxml2(benchmark::State& state) {
    const std::string& text = LeafFile();
    for (auto _ : state) {
        // The length parameter is an int, which a text of about 2 MB fits easily. The file name
        // only labels the document, nothing is opened under it, and XML_PARSE_NONET forbids
        // network access.
        xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "leaf.xml",
                                      nullptr, XML_PARSE_NONET);
        // SkipWithError does not leave the loop body, so xmlFreeDoc still runs with a null
        // pointer, which libxml2 accepts.
        if (!doc)
            state.SkipWithError("parse failed");
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Libxml2)->Unit(benchmark::kMillisecond);

} // namespace
