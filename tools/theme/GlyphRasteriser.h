// Bitmap fonts rendered from a TrueType face with FreeType: one glyph image per distinct
// glyph over the 256 Windows-1252 codes. Every glyph is as tall as a line (ascent plus
// descent) with the baseline on the same row, and as wide as its advance, so that the
// font's spacing is 0 and text keeps the face's own letter spacing.
#pragma once

#include "BitmapFontResource.h"

#include <memory>
#include <string>

struct FontRequest {
    std::string facePath;
    int pixelSize = 12;
};

struct RasterisedFont {
    std::unique_ptr<vxr::BitmapFontResource> font;
    std::string error; // empty on success
};

// Control codes share one empty glyph; the five unused codes show the face's missing-glyph
// box; the no-break space shares the blank's glyph.
RasterisedFont RasteriseFont(const FontRequest& request);
