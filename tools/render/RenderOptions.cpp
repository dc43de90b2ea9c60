// Parsing frondel-render's command line.
#include "RenderOptions.h"

#include <charconv>
#include <filesystem>

namespace {

template <class N> bool ParseNumber(const std::string& text, N& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

struct Parser {
    const std::vector<std::string>& args;
    std::size_t i = 0;
    std::string error;

    bool Value(const std::string& option, std::string& out) {
        if (i + 1 >= args.size()) {
            error = option + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    }

    template <class N> bool Number(const std::string& option, N& out, N low, N high) {
        std::string text;
        if (!Value(option, text))
            return false;
        if (!ParseNumber(text, out) || out < low || out > high) {
            error = option + " takes a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not '" + text + "'";
            return false;
        }
        return true;
    }

    bool Option(const std::string& a, RenderOptions& o) {
        if (a == "--help" || a == "-h")
            return o.help = true;
        if (a == "--version")
            return o.version = true;
        if (a == "--stats")
            return o.stats = true;
        if (a == "--seed") {
            std::uint32_t seed = 0;
            if (!Number<std::uint32_t>(a, seed, 0, UINT32_MAX))
                return false;
            o.seed = seed;
            return true;
        }
        if (a == "--scale")
            return Number(a, o.scale, 1, 8);
        if (a == "--variants")
            return Number(a, o.variants, 1, 10000);
        std::string* file = a == "--svg"       ? &o.svg
                            : a == "--png"     ? &o.png
                            : a == "--outline" ? &o.outline
                            : a == "--save"    ? &o.save
                            : a == "--params"  ? &o.params
                            : a == "--sheet"   ? &o.sheet
                                               : nullptr;
        if (file)
            return Value(a, *file);
        error = "unknown option '" + a + "'";
        return false;
    }
};

} // namespace

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
    RenderOptions options;
    Parser parser{args, 0, {}};
    for (; parser.i < args.size(); ++parser.i) {
        const std::string& a = args[parser.i];
        if (a.size() > 1 && a[0] == '-') {
            if (!parser.Option(a, options))
                return {std::nullopt, parser.error};
        } else if (options.leafFile.empty()) {
            options.leafFile = a;
        } else {
            return {std::nullopt, "only one LEAF_FILE can be given ('" + a + "' is extra)"};
        }
    }
    if (options.help || options.version)
        return {options, ""};
    if (options.leafFile.empty())
        return {std::nullopt, "no LEAF_FILE given"};
    return {options, ""};
}

std::string VariantFileName(const std::string& file, int index) {
    std::filesystem::path p(file);
    std::string stem = p.stem().string(), ext = p.extension().string();
    if (stem.empty() || stem[0] == '.') { // ".hidden" has no extension of its own
        stem = p.filename().string();
        ext.clear();
    }
    p.replace_filename(stem + "-" + std::to_string(index) + ext);
    return p.string();
}

const char* RenderUsage() {
    return "usage: frondel-render [options] LEAF_FILE\n"
           "\n"
           "Grows the leaf described by LEAF_FILE and writes it as SVG and PNG images.\n"
           "\n"
           "  --seed N         seed the random source before generating (default: the\n"
           "                   millisecond clock, as the editor does on load)\n"
           "  --svg FILE       write the generated leaf as SVG (the editor's Export format)\n"
           "  --png FILE       write the filled leaf image as PNG (straight alpha,\n"
           "                   transparent background)\n"
           "  --outline FILE   write the outline image as PNG (white background, the\n"
           "                   stroked outlines)\n"
           "  --scale K        draw the PNGs K times larger (1 to 8; the same leaf, more pixels)\n"
           "  --save FILE      write the loaded document back in the leaf file format\n"
           "  --params DIR     write the six parameter-curve SVGs of the root level into DIR\n"
           "  --variants K     generate K leaves with seeds N, N+1, ... (file names get -0,\n"
           "                   -1, ... before the extension)\n"
           "  --sheet FILE     with --variants: one PNG contact sheet of all K filled leaves\n"
           "                   in a grid\n"
           "  --stats          print one JSON line per leaf: seed, stems, truncated,\n"
           "                   milliseconds\n"
           "  --help, --version\n"
           "\n"
           "Exit codes: 0 success, 1 an output could not be written, 2 usage error,\n"
           "255 the leaf file could not be read or parsed.\n";
}
