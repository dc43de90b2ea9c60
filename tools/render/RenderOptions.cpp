// Parsing frondel-render's command line: CLI11 reads the forms (--seed 5, --seed=5), this file
// turns the values into options and checks how they go together.
#include "RenderOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

// Turns the argument list into checked options, or into one message naming the first mistake
// found. CLI11 only sorts the arguments into flags, texts per option and leftovers; the steps
// after it look at the leftovers, convert the texts with their ranges, and then test how the
// options go together. All steps share one CommandLine, whose `error` stays empty while things go
// well and is not overwritten by later value checks. Doubtful file extensions only add warnings,
// once everything else has passed. Naming the files of variants is separate from parsing.
constexpr int kMaxSide = 8192; // pixels of a --size side, as of any export picture

// The whole text has to be the number: from_chars stops at the first character it can't use, so
// "5x" fails on ptr != end. Leading spaces and a plus sign fail too, as does a minus sign for an
// unsigned N, and a value too large for N comes back as an error instead of wrapping.
template <class N> bool ParseNumber(const std::string& text, N& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Every value option collects each value it is given, so that a repetition can be named.
struct CommandLine {
    CLI::App app{"", "frondel-render"};
    // CLI11 keeps references to these vectors and to fields of `options` until parsing is over. A
    // map leaves its elements in place as others are added, which a vector of vectors would not.
    std::map<std::string, std::vector<std::string>> values;
    RenderOptions options;
    std::string error;

    void Value(const std::string& name) {
        // A vector option would by default go on taking arguments, so that "--seed 5 leaf.xml"
        // lost its leaf file to --seed. Here each occurrence takes one text, and TakeAll gathers
        // the repetitions for Single to count.
        app.add_option(name, values[name])
            ->expected(1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }

    // The one value of an option, if given; a second one is a usage error.
    std::optional<std::string> Single(const std::string& name, const char* what) {
        // When the option is repeated the first value is still returned, so callers that convert
        // it look at `error` first.
        const std::vector<std::string>& given = values[name];
        if (given.size() > 1 && error.empty())
            error =
                name + " is given " + std::to_string(given.size()) + " times; it takes one " + what;
        return given.empty() ? std::nullopt : std::optional(given.front());
    }

    // `out` keeps its default when the option is absent. After a failed range check it may hold
    // the refused number, which does no harm because a set error makes ParseRenderOptions drop the
    // options.
    template <class N> void Number(const std::string& name, N& out, N low, N high) {
        auto text = Single(name, "number");
        if (!text || !error.empty())
            return;
        if (!ParseNumber(*text, out) || out < low || out > high)
            error = name + " takes a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not " + Quoted(*text);
    }

    void File(const std::string& name, std::string& out) {
        if (auto text = Single(name, name == "--params" ? "DIR" : "FILE"))
            out = *text;
    }
};

void DeclareOptions(CommandLine& c) {
    RenderOptions& o = c.options;
    // Removes CLI11's built-in help flag, which would end the parse with an exception; --help then
    // becomes a plain flag like the others.
    c.app.set_help_flag();
    c.app.allow_extras(true); // leftovers are reported below, in words of our own
    c.app.add_flag("--help,-h", o.help);
    c.app.add_flag("--version", o.version);
    c.app.add_flag("--stats", o.stats);
    c.app.add_flag("--check", o.check);
    c.app.add_flag("--watch", o.watch);
    c.app.add_flag("--fit", o.frame.fit);
    for (const char* name : {"--seed", "--scale", "--variants", "--jobs", "--svg", "--png", "--preview",
                             "--outline", "--save", "--params", "--level", "--sheet", "--padding",
                             "--rotate", "--size", "--blade-colour", "--vein-colour"})
        c.Value(name);
    c.app.add_option("LEAF_FILE", o.leafFile);
}

// CLI11's own messages, for the few forms it refuses itself (a value missing at the end).
std::string Reworded(const CLI::ParseError& e) {
    // A message of the form "--seed: ... required ..." becomes "--seed needs a value"; any other
    // passes through unchanged.
    std::string text = e.what();
    std::size_t colon = text.find(':');
    if (text.rfind("--", 0) == 0 && colon != std::string::npos &&
        text.find("required", colon) != std::string::npos)
        return text.substr(0, colon) + " needs a value";
    return text;
}

// What CLI11 left: unknown options, and leaf files (after "--" even when they start with "-").
bool Leftovers(CommandLine& c) {
    bool filesOnly = false;
    for (const std::string& extra : c.app.remaining()) {
        // The first "--" is only a marker; a second one is taken as a file name.
        if (!filesOnly && extra == "--") {
            // From here on a leading dash no longer makes an option, so a file named "-leaf.xml"
            // can be given.
            filesOnly = true;
        } else if (!filesOnly && extra.size() > 1 && extra[0] == '-') {
            // Cut at the equals sign, so "--sed=5" is reported as '--sed'. A lone "-" doesn't come
            // here, being too short: it is the leaf file that means standard input.
            c.error = "unknown option " + Quoted(extra.substr(0, extra.find('=')));
            return false;
        } else if (c.options.leafFile.empty()) {
            // Still empty only if CLI11 has not filled the positional argument itself.
            c.options.leafFile = extra;
        } else {
            c.error = "only one LEAF_FILE can be given (" + Quoted(extra) + " is extra)";
            return false;
        }
    }
    return true;
}

void ReadFrame(CommandLine& c) {
    FrameOptions& f = c.options.frame;
    c.Number("--padding", f.padding, 0, 4096);
    if (auto text = c.Single("--rotate", "angle"); text && c.error.empty()) {
        // from_chars reads "inf" and "nan" as valid doubles, hence the second test; either would
        // spoil the whole rotation matrix.
        if (!ParseNumber(*text, f.rotate) || !std::isfinite(f.rotate))
            c.error = "--rotate takes an angle in degrees, not " + Quoted(*text);
    }
    if (auto text = c.Single("--size", "size"); text && c.error.empty()) {
        // "640x480" splits into 640 and 480. In "640x480x2" the second part is "480x2", which
        // ParseNumber refuses. Both sides end up at least 1, and a width above 0 is how FrameView
        // sees that a size was asked for.
        std::size_t x = text->find_first_of("xX");
        if (x == std::string::npos || !ParseNumber(text->substr(0, x), f.width) ||
            !ParseNumber(text->substr(x + 1), f.height) || f.width < 1 || f.height < 1 ||
            f.width > kMaxSide || f.height > kMaxSide)
            c.error = "--size takes WIDTHxHEIGHT in pixels, each from 1 to " +
                      std::to_string(kMaxSide) + ", not " + Quoted(*text);
    }
}

// "#rrggbb" or "#rrggbbaa" as 0xAARRGGBB.
std::optional<std::uint32_t> ParseColour(const std::string& text) {
    // Checking the length first leaves exactly six or eight digits for the loop, so the value
    // always fits into 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char ch = text[i];
        int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // Alpha is written last but stored on top: "#11223380" is read as 0x11223380 and becomes
    // 0x80112233. Without alpha the colour is opaque, so "#112233" becomes 0xff112233.
    return text.size() == 7 ? 0xff000000u | value : (value >> 8) | (value << 24);
}

void ReadColours(CommandLine& c) {
    const std::pair<const char*, std::optional<std::uint32_t>*> colours[] = {
        {"--blade-colour", &c.options.colours.blade}, {"--vein-colour", &c.options.colours.vein}};
    for (const auto& [name, out] : colours) {
        auto text = c.Single(name, "colour");
        // A colour that isn't given stays unset, which keeps it distinct from any colour that can
        // be written. After an error the loop goes on without converting anything more.
        if (!text || !c.error.empty())
            continue;
        *out = ParseColour(*text);
        if (!*out)
            c.error = std::string(name) + " takes #rrggbb or #rrggbbaa, not " + Quoted(*text);
    }
}

void ReadValues(CommandLine& c) {
    RenderOptions& o = c.options;
    std::uint32_t seed = 0;
    // Assigned only when the option is there, so that a missing --seed can be told from --seed 0.
    if (!c.values["--seed"].empty()) {
        // N is spelled out because the literal 0 is an int and UINT32_MAX is unsigned, from which
        // no single type could be deduced.
        c.Number<std::uint32_t>("--seed", seed, 0, UINT32_MAX);
        o.seed = seed;
    }
    // The limits here are repeated in RenderUsage where it states them, and a change has to be
    // made in both places.
    c.Number("--scale", o.scale, 1, 8);
    c.Number("--variants", o.variants, 1, 10000);
    c.Number("--jobs", o.jobs, 1, 1024);
    const std::pair<const char*, std::string*> files[] = {
        {"--svg", &o.svg},         {"--png", &o.png},    {"--preview", &o.preview},
        {"--outline", &o.outline}, {"--save", &o.save},  {"--params", &o.params},
        {"--sheet", &o.sheet},     {"--level", &o.level}};
    for (const auto& [name, out] : files)
        c.File(name, *out);
    ReadFrame(c);
    ReadColours(c);
}

// The options that write something, in the order the usage text lists them.
std::vector<std::pair<const char*, bool>> Outputs(const RenderOptions& o) {
    // CheckCombinations names the first entry that is set, so this order decides which option a
    // --check message mentions. --stats counts as an output, which lets it be used alone.
    return {{"--svg", !o.svg.empty()},         {"--png", !o.png.empty()},
            {"--preview", !o.preview.empty()}, {"--outline", !o.outline.empty()},
            {"--sheet", !o.sheet.empty()},     {"--save", !o.save.empty()},
            {"--params", !o.params.empty()},   {"--stats", o.stats}};
}

// Expects values that have passed their own checks. Only the first rule broken is reported, so a
// missing leaf file hides the rest. The last rule leaves FrameView at least one pixel inside the
// padding: --padding 50 with --size 100x300 is refused because 2 * 50 reaches the shorter side,
// while 49 leaves 2 pixels.
void CheckCombinations(CommandLine& c) {
    const RenderOptions& o = c.options;
    auto outputs = Outputs(o);
    // May be the end iterator, so each branch that reads it has to compare it with end() first.
    auto given = std::find_if(outputs.begin(), outputs.end(), [](auto& out) { return out.second; });
    if (o.leafFile.empty())
        c.error = "no LEAF_FILE given";
    else if (o.check && given != outputs.end())
        c.error = std::string("--check renders nothing; leave out ") + given->first;
    else if (o.check && o.watch)
        c.error = "--check renders nothing; leave out --watch";
    else if (!o.check && given == outputs.end())
        c.error = "nothing to write: give at least one of --svg, --png, --preview, --outline, "
                  "--sheet, --save, --params or --stats";
    else if (!c.values["--padding"].empty() && !o.frame.fit)
        c.error = "--padding needs --fit";
    else if (!o.level.empty() && o.params.empty())
        c.error = "--level needs --params";
    else if (o.frame.fit && o.frame.width > 0 &&
             2 * o.frame.padding >= std::min(o.frame.width, o.frame.height))
        c.error = "--padding " + std::to_string(o.frame.padding) + " leaves no room in --size " +
                  std::to_string(o.frame.width) + "x" + std::to_string(o.frame.height);
}

std::string LowerExtension(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    // Taking the character as unsigned matters: tolower is undefined for negative values, which
    // bytes of non-ASCII names can be where char is signed. "LEAF.SVG" gives ".svg" and so raises
    // no warning.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return ext;
}

void ExtensionWarnings(RenderOptions& o) {
    struct Expected {
        const char* option;
        const std::string& file;
        const char* format;
        const char* extension;
    };
    const Expected expected[] = {
        {"--svg", o.svg, "SVG", ".svg"},         {"--png", o.png, "PNG", ".png"},
        {"--preview", o.preview, "PNG", ".png"}, {"--outline", o.outline, "PNG", ".png"},
        {"--sheet", o.sheet, "PNG", ".png"},     {"--save", o.save, "a leaf file", ".xml"}};
    // A mismatch changes nothing about the format: the named file still gets what the option
    // writes.
    for (const Expected& e : expected)
        if (!e.file.empty() && LowerExtension(e.file) != e.extension)
            o.warnings.push_back(std::string(e.option) + " writes " + e.format + ", but " +
                                 Quoted(e.file) + " does not end in " + e.extension);
}

} // namespace

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
    CommandLine c;
    DeclareOptions(c);
    std::vector<std::string> reversed(args.rbegin(), args.rend()); // CLI11 takes them so
    try {
        c.app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // Whatever was filled in before the exception is thrown away; a result holds either
        // options or a message.
        return {std::nullopt, Reworded(e)};
    }
    // Comes before the values are read, so an unknown option is reported ahead of a bad number. It
    // also has to precede CheckCombinations, because it may be what supplies the leaf file.
    if (!Leftovers(c))
        return {std::nullopt, c.error};
    ReadValues(c);
    // --help and --version work without a leaf file or an output, so the combinations are skipped
    // for them. Bad values given next to them are still errors.
    if (c.error.empty() && !c.options.help && !c.options.version)
        CheckCombinations(c);
    if (!c.error.empty())
        return {std::nullopt, c.error};
    ExtensionWarnings(c.options);
    return {c.options, ""};
}

// The index goes between stem and last extension, and the directory is kept: "out/leaf.svg" with
// index 2 becomes "out/leaf-2.svg".
std::string VariantFileName(const std::string& file, int index) {
    std::filesystem::path p(file);
    std::string stem = p.stem().string(), ext = p.extension().string();
    // With the whole name as its stem, ".hidden" becomes ".hidden-2".
    if (stem.empty() || stem[0] == '.') { // ".hidden" has no extension of its own
        stem = p.filename().string();
        ext.clear();
    }
    p.replace_filename(stem + "-" + std::to_string(index) + ext);
    return p.string();
}

const char* RenderUsage() {
    // Adjacent literals join into a single string with static storage, so callers may keep the
    // pointer and must not free it.
    return "usage: frondel-render [options] LEAF_FILE\n"
           "\n"
           "Grows the leaf described by LEAF_FILE and writes it as SVG and PNG images.\n"
           "LEAF_FILE may be - for standard input, or a pipe.\n"
           "Options take their value as --seed 5 or --seed=5.\n"
           "\n"
           "What to write (at least one, or --check):\n"
           "  --svg FILE       the generated leaf as SVG (the editor's Export format)\n"
           "  --png FILE       the export picture: the SVG drawn as PNG, the same paths,\n"
           "                   colours and paint order (transparent background)\n"
           "  --preview FILE   the editor's preview picture of the filled leaf as PNG\n"
           "  --outline FILE   the editor's outline picture as PNG (white background)\n"
           "  --sheet FILE     the export pictures of all variants in one PNG grid, each\n"
           "                   with its seed written under it (at most 2^29 pixels in all)\n"
           "  --save FILE      the loaded document in the leaf file format\n"
           "  --params DIR     the six parameter-curve SVGs of a level into DIR\n"
           "  --level NAME     with --params: the level of that name (or id); default the root\n"
           "  --stats          one JSON line per leaf: leaf file, seed, stems, truncated,\n"
           "                   milliseconds and the files written\n"
           "\n"
           "How to grow it:\n"
           "  --seed N         seed the random source (default: the millisecond clock, as\n"
           "                   the editor does on load)\n"
           "  --variants K     K leaves with seeds N, N+1, ... (file names get -0, -1, ...\n"
           "                   before the extension)\n"
           "  --jobs N         grow the variants on N threads (default: one per core); the\n"
           "                   files are the same as with --jobs 1\n"
           "\n"
           "How to frame and colour the SVG and the export picture:\n"
           "  --fit            the leaf's tight bounds instead of the 680 by 500 target\n"
           "  --padding N      with --fit: N pixels around the bounds\n"
           "  --rotate DEG     turn the leaf counterclockwise about its centre (90: upright)\n"
           "  --size WxH       the picture's size in pixels; the view is scaled to fit\n"
           "  --blade-colour C, --vein-colour C\n"
           "                   fill colours as #rrggbb or #rrggbbaa\n"
           "  --scale K        draw the PNGs K times larger (1 to 8; the same leaf, more pixels)\n"
           "\n"
           "Other modes:\n"
           "  --check          report mistakes in LEAF_FILE, one a line, and render nothing\n"
           "  --watch          render again whenever LEAF_FILE is saved, until interrupted\n"
           "  --help, --version\n"
           "\n"
           "Exit codes: 0 success, 1 an output could not be written, 2 usage error,\n"
           "3 --check found something, 255 the leaf file could not be read or parsed.\n";
}
