// Tile quads with their texture coordinates.
#include "Tiling.h"

namespace vxn {
namespace {

// Cuts a rectangle into quads and passes each to the sink as soon as it is built. The public
// functions choose per repeated direction: a power-of-two size gets one quad with coordinates
// scaled by the repeat count, any other size goes through Spans, which Columns and Rows wrap for
// one axis.
TileQuad Quad(int left, int top, int right, int bottom, float sEnd, float tEnd) {
    TileQuad q;
    q.left = left;
    q.top = top;
    q.right = right;
    q.bottom = bottom;
    q.coords[0] = {0.0f, 0.0f};
    q.coords[1] = {sEnd, 0.0f};
    q.coords[2] = {sEnd, tEnd};
    q.coords[3] = {0.0f, tEnd};
    return q;
}

float Ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Full tiles of `size` from start while one more fits before the end, then the rest, whose
// coordinate is scaled from `full` by the part of the tile it shows.
template <class F> void Spans(int start, int length, int size, float full, F each) {
    // With start 0, length 100 and size 32, the loop gives 0-32, 32-64 and 64-96, and the last
    // call gives 96-100 with 0.125 of full.
    int end = start + length;
    int u = start;
    // The strict comparison leaves an exactly fitting last tile to the call below, where its ratio
    // is 1, so no empty span follows it.
    for (; u < end - size; u += size)
        each(u, u + size, full);
    each(u, end, Ratio(end - u, size) * full);
}

void Columns(const GLTexture& tex, int x, int y, int w, int h, float tEnd, const TileSink& sink) {
    Spans(x, w, tex.width, tex.s,
          [&](int from, int to, float sEnd) { sink(Quad(from, y, to, y + h, sEnd, tEnd)); });
}

void Rows(const GLTexture& tex, int x, int y, int w, int h, float sEnd, const TileSink& sink) {
    Spans(y, h, tex.height, tex.t,
          [&](int from, int to, float tEnd) { sink(Quad(x, from, x + w, to, sEnd, tEnd)); });
}

bool HasArea(const GLTexture& tex) {
    return tex.width > 0 && tex.height > 0;
}

} // namespace

void TileBoth(const GLTexture& tex, int x, int y, int w, int h, const TileSink& sink) {
    // A zero size would divide by zero in Ratio and keep the loop in Spans from advancing.
    if (!HasArea(tex))
        return;
    bool wPow = GLTexture::IsPowerOfTwo(tex.width);
    bool hPow = GLTexture::IsPowerOfTwo(tex.height);
    if (wPow && hPow) {
        // Width 100 over a 32-pixel texture ends at 3.125, that is, three repeats and an eighth.
        sink(Quad(x, y, x + w, y + h, Ratio(w, tex.width), Ratio(h, tex.height)));
    } else if (hPow) {
        Columns(tex, x, y, w, h, Ratio(h, tex.height), sink);
    } else if (wPow) {
        Rows(tex, x, y, w, h, Ratio(w, tex.width), sink);
    } else {
        // Each row passes its own tEnd to its columns, so a cut last row shortens all its tiles
        // alike.
        Spans(y, h, tex.height, tex.t, [&](int top, int bottom, float tEnd) {
            Columns(tex, x, top, w, bottom - top, tEnd, sink);
        });
    }
}

void TileHorizontally(const GLTexture& tex, int x, int y, int w, int h, const TileSink& sink) {
    if (!HasArea(tex))
        return;
    if (GLTexture::IsPowerOfTwo(tex.width))
        sink(Quad(x, y, x + w, y + h, Ratio(w, tex.width), tex.t));
    else
        Columns(tex, x, y, w, h, tex.t, sink);
}

void TileVertically(const GLTexture& tex, int x, int y, int w, int h, const TileSink& sink) {
    if (!HasArea(tex))
        return;
    if (GLTexture::IsPowerOfTwo(tex.height))
        sink(Quad(x, y, x + w, y + h, tex.s, Ratio(h, tex.height)));
    else
        Rows(tex, x, y, w, h, tex.s, sink);
}

} // namespace vxn
