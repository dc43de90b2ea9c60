// The programs the end-to-end tests drive: the built frondel-render and rsvg-convert.
#pragma once

#include "RgbaImage.h"
#include "RunProgram.h"

#include <optional>
#include <string>
#include <vector>

// Hang guards, generous even for a sanitizer build; not speed targets. Bad input must be
// answered within a few seconds, whatever the file holds.
inline constexpr std::chrono::seconds kRunLimit{60};
inline constexpr std::chrono::seconds kBadInputLimit{20};

// The command line of frondel-render with the arguments.
std::vector<std::string> RenderCommand(const std::vector<std::string>& args);
// Runs frondel-render with the arguments.
ProgramResult RunRender(const std::vector<std::string>& args,
                        std::chrono::seconds limit = kRunLimit);

// The SVG's view box drawn by librsvg at the given width with its aspect ratio kept, over the
// whole image (the page size of the header does not matter). A shift moves the drawing right
// by that many user units first.
std::optional<RgbaImage> RasterizeWithRsvg(const std::string& svg, const std::string& png,
                                           int width, std::string* error, double shift = 0.0);
