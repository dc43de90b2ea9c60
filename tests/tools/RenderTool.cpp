// Paths of the driven programs come from the build (FRONDEL_RENDER_PATH, RSVG_CONVERT_PATH).
#include "RenderTool.h"

#include <fstream>
#include <sstream>

ProgramResult RunRender(const std::vector<std::string>& args, std::chrono::seconds limit) {
    std::vector<std::string> command{FRONDEL_RENDER_PATH};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, limit);
}

namespace {

// A copy of the SVG whose content sits inside a translating group.
std::string Shifted(const std::string& svg, double shift) {
    std::ifstream in(svg, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    std::size_t open = content.find('>', content.find("<svg"));
    std::size_t close = content.rfind("</svg>");
    if (open == std::string::npos || close == std::string::npos)
        return svg;
    content.insert(close, "</g>");
    content.insert(open + 1, "<g transform=\"translate(" + std::to_string(shift) + ",0)\">");
    std::string copy = svg + ".shifted.svg";
    std::ofstream(copy, std::ios::binary) << content;
    return copy;
}

} // namespace

std::optional<RgbaImage> RasterizeWithRsvg(const std::string& svg, const std::string& png,
                                           int width, std::string* error, double shift) {
    std::string input = shift != 0.0 ? Shifted(svg, shift) : svg;
    ProgramResult run = RunProgram(
        {RSVG_CONVERT_PATH, "--keep-aspect-ratio", "-w", std::to_string(width), "-o", png, input},
        kRunLimit);
    if (run.exitCode != 0) {
        if (error)
            *error = "rsvg-convert failed (" + std::to_string(run.exitCode) + "): " + run.err;
        return std::nullopt;
    }
    return RgbaImage::Read(png, error);
}
