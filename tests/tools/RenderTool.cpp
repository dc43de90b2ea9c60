// Paths of the driven programs come from the build (FRONDEL_RENDER_PATH, RSVG_CONVERT_PATH).
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 reports a maybe-uninitialized value inside <regex> under the sanitizers: a false alarm.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "RenderTool.h"

#include <fstream>
#include <regex>
#include <sstream>

std::vector<std::string> RenderCommand(const std::vector<std::string>& args) {
    std::vector<std::string> command{FRONDEL_RENDER_PATH};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

ProgramResult RunRender(const std::vector<std::string>& args, std::chrono::seconds limit) {
    return RunProgram(RenderCommand(args), limit);
}

namespace {

// A copy of the SVG whose page is exactly its view box, in pixels, so librsvg draws the view box
// over the whole image whatever page size the header names; its content optionally shifted.
std::string Prepared(const std::string& svg, double shift) {
    std::ifstream in(svg, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    std::size_t tag = content.find("<svg");
    std::size_t open = content.find('>', tag);
    std::size_t close = content.rfind("</svg>");
    if (tag == std::string::npos || open == std::string::npos || close == std::string::npos)
        return svg;
    std::string start = content.substr(tag, open - tag);
    std::smatch box;
    if (!std::regex_search(start, box, std::regex("viewBox=\"0 0 ([0-9]+) ([0-9]+)\"")))
        return svg;
    std::string width = box.str(1), height = box.str(2); // before `start` changes under them
    start = std::regex_replace(start, std::regex(" width=\"[^\"]*\""), " width=\"" + width + "\"");
    start =
        std::regex_replace(start, std::regex(" height=\"[^\"]*\""), " height=\"" + height + "\"");
    if (shift != 0.0) {
        content.insert(close, "</g>");
        content.insert(open + 1, "<g transform=\"translate(" + std::to_string(shift) + ",0)\">");
    }
    content.replace(tag, open - tag, start);
    std::string copy = svg + ".prepared.svg";
    std::ofstream(copy, std::ios::binary) << content;
    return copy;
}

} // namespace

std::optional<RgbaImage> RasterizeWithRsvg(const std::string& svg, const std::string& png,
                                           int width, std::string* error, double shift) {
    ProgramResult run = RunProgram({RSVG_CONVERT_PATH, "--keep-aspect-ratio", "-w",
                                    std::to_string(width), "-o", png, Prepared(svg, shift)},
                                   kRunLimit);
    if (run.exitCode != 0) {
        if (error)
            *error = "rsvg-convert failed (" + std::to_string(run.exitCode) + "): " + run.err;
        return std::nullopt;
    }
    return RgbaImage::Read(png, error);
}
