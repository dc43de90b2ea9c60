// Command line of frondel-render: what to read, what to write and how.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the export picture and the SVG frame the grown leaf. Growth is unaffected.
struct FrameOptions {
    bool fit = false;  // the tight bounds of the leaf plus padding, instead of the target
    int padding = 0;   // pixels around the fitted bounds
    double rotate = 0; // degrees, counterclockwise as seen, about the leaf's centre
    int width = 0;     // --size: the picture's pixels at scale 1; 0 when not given
    int height = 0;
    bool Any() const { return fit || rotate != 0 || width > 0; }
};

// Fill colours of the export picture and the SVG, as 0xAARRGGBB; none keeps the leaf's own.
struct ColourOptions {
    std::optional<std::uint32_t> blade;
    std::optional<std::uint32_t> vein;
};

struct RenderOptions {
    std::string leafFile;
    std::optional<std::uint32_t> seed; // default: the millisecond clock
    std::string svg, png, preview, outline, save, params, sheet;
    std::string level; // --level: the level whose curves --params writes; empty: the root
    int scale = 1;
    int variants = 1;
    int jobs = 0; // --jobs: threads growing variants; 0: one per core
    FrameOptions frame;
    ColourOptions colours;
    bool stats = false;
    bool check = false;
    bool watch = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> warnings; // about the command line, e.g. a mismatched extension
};

struct ParsedOptions {
    std::optional<RenderOptions> options; // empty on a usage error
    std::string error;                    // one-line hint for a usage error
};

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args);

// The --help text.
const char* RenderUsage();

// FILE with "-<index>" before its extension, for the variants of one run.
std::string VariantFileName(const std::string& file, int index);
