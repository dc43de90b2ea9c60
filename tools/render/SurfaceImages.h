// Turning drawing surfaces into PNG images the way the editor's preview shows them: the
// surface's first memory row on top.
#pragma once

#include "DrawingSurface.h"
#include "PngImage.h"

// Premultiplied BGRA to straight-alpha RGBA.
PngImage SurfaceToPng(const graphics::DrawingSurface& surface);
// The PNG file bytes of SurfaceToPng(surface), converted a row at a time while encoding.
std::string EncodeSurfacePng(const graphics::DrawingSurface& surface,
                             const PngSettings& settings = {});

// One premultiplied channel as straight alpha, rounded.
std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha);
