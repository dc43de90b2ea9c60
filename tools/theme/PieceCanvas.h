// A cairo image surface that one piece of the theme is drawn on, and its pixels as an image
// resource: straight-alpha BGRA, LZMA-packed.
#pragma once

#include "ImageResource.h"
#include "ThemeColour.h"

#include <cairo.h>

#include <memory>

class PieceCanvas {
public:
    PieceCanvas(int width, int height);
    ~PieceCanvas();
    PieceCanvas(const PieceCanvas&) = delete;
    PieceCanvas& operator=(const PieceCanvas&) = delete;

    cairo_t* Cairo() const { return cairo; }
    int Width() const { return width; }
    int Height() const { return height; }

    void SetColour(const Colour& colour) const;
    // Adds a rounded rectangle to the path (radius 0: square corners).
    void RoundedPath(double x, double y, double w, double h, double radius) const;
    // A filled rounded rectangle; nothing for a transparent colour.
    void FillRounded(double x, double y, double w, double h, double radius,
                     const Colour& colour) const;

    // The part (x, y, w, h) of the surface as an image; transparent pixels take the colour of
    // a visible neighbour, so that filtering at a part's edge does not darken it.
    std::unique_ptr<vxr::ImageResource> Image(int x, int y, int w, int h) const;
    std::unique_ptr<vxr::ImageResource> Image() const { return Image(0, 0, width, height); }

private:
    int width;
    int height;
    cairo_surface_t* surface;
    cairo_t* cairo;
};
