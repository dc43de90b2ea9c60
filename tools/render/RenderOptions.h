// Command line of frondel-render: what to read, what to write and how.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RenderOptions {
    std::string leafFile;
    std::optional<std::uint32_t> seed; // default: the millisecond clock
    std::string svg, png, outline, save, params, sheet;
    int scale = 1;
    int variants = 1;
    bool stats = false;
    bool help = false;
    bool version = false;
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
