// Coloured quads, tinted by the layer colour together with every layer drawn inside.
#include "Colorizable2DLayer.h"

#include "DrawingState.h"
#include "LayerDrawScope.h"
#include "Tiling.h"

#include <GL/gl.h>

#include <climits>

namespace vxn {
namespace {

// Queues quads with a colour of their own and draws them multiplied by the layer colour and by the
// tint inherited from outer layers. Render multiplies the layer colour into the shared
// DrawingState, draws the quads and sub-layers under it, then puts the old tint back. Nested
// layers thus accumulate tints, while siblings do not affect each other.
float Channel(std::uint32_t colour, int shift) {
    return static_cast<float>((colour >> shift) & 0xFFu) / 255.0f;
}

struct Tint {
    float red, green, blue, alpha;
};

Tint Save(const DrawingState& s) {
    return {s.red, s.green, s.blue, s.alpha};
}

// Writes the shared state and the OpenGL colour together, so code reading either one sees the same
// tint.
void Apply(DrawingState& s, const Tint& tint) {
    s.red = tint.red;
    s.green = tint.green;
    s.blue = tint.blue;
    s.alpha = tint.alpha;
    glColor4f(s.red, s.green, s.blue, s.alpha);
}

} // namespace

// Starts at the origin with the largest int size, so the rectangle sets no practical limit.
Colorizable2DLayer::Colorizable2DLayer() : LayerBase(0, 0, INT_MAX, INT_MAX) {}

void Colorizable2DLayer::Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3,
                              int y3, int x4, int y4) {
    // Opaque white makes every channel 1.0, leaving the texture to be tinted by the layer alone.
    Draw(texture, x1, y1, x2, y2, x3, y3, x4, y4, 0xFFFFFFFFu);
}

void Colorizable2DLayer::Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3,
                              int y3, int x4, int y4, std::uint32_t colour) {
    ColoredQuad& quad = queue.Push();
    quad.SetCorners(x1, y1, x2, y2, x3, y3, x4, y4);
    quad.UseTextureCorners(texture);
    // Colour 0x80FF4000 gives red 1.0, green 64 / 255 = 0.251, blue 0 and alpha 128 / 255 = 0.502.
    quad.red = Channel(colour, 16);
    quad.green = Channel(colour, 8);
    quad.blue = Channel(colour, 0);
    quad.alpha = Channel(colour, 24);
}

namespace {
TileSink QueueInto(QuadQueue<ColoredQuad>& queue, const GLTexture& texture) {
    return [&queue, &texture](const TileQuad& tile) {
        ColoredQuad& quad = queue.Push();
        quad.SetCorners(tile.left, tile.top, tile.right, tile.top, tile.right, tile.bottom,
                        tile.left, tile.bottom);
        quad.texture = &texture;
        quad.UseCoords(tile.coords);
        // Tiles take no colour argument, so they are queued as opaque white.
        quad.red = quad.green = quad.blue = quad.alpha = 1.0f;
    };
}
} // namespace

void Colorizable2DLayer::DrawTiled(const GLTexture& texture, int x, int y, int w, int h) {
    TileBoth(texture, x, y, w, h, QueueInto(queue, texture));
}

void Colorizable2DLayer::DrawHTiled(const GLTexture& texture, int x, int y, int w, int h) {
    TileHorizontally(texture, x, y, w, h, QueueInto(queue, texture));
}

void Colorizable2DLayer::DrawVTiled(const GLTexture& texture, int x, int y, int w, int h) {
    TileVertically(texture, x, y, w, h, QueueInto(queue, texture));
}

void Colorizable2DLayer::Clear() {
    queue.Clear();
}

void Colorizable2DLayer::DrawQuads() {
    const DrawingState& s = DrawingState::Current();
    for (int i = 0; i < queue.Count(); ++i) {
        const ColoredQuad& quad = queue[i];
        // The state already includes the layer colour: a quad alpha of 0.5 under a state alpha of
        // 0.5 draws at 0.25.
        glColor4f(quad.red * s.red, quad.green * s.green, quad.blue * s.blue, quad.alpha * s.alpha);
        glBindTexture(GL_TEXTURE_2D, quad.texture ? quad.texture->id : 0);
        quad.Emit();
    }
}

void Colorizable2DLayer::Render() {
    if (!visible)
        return;
    LayerDrawScope scope(*this, clipping);
    DrawingState& s = DrawingState::Current();
    Tint saved = Save(s);
    // All four products are computed before Apply overwrites the state, so each uses the inherited
    // value.
    Apply(s, {s.red * Channel(color, 16), s.green * Channel(color, 8), s.blue * Channel(color, 0),
              s.alpha * Channel(color, 24)});
    DrawQuads();
    // DrawQuads leaves the last quad's colour set. Sub-layers that draw with the current colour,
    // as Basic2DLayer does, need the layer's tint instead.
    glColor4f(s.red, s.green, s.blue, s.alpha);
    RenderSubLayers();
    // Without this the tint would leak into whatever is drawn after this layer.
    Apply(s, saved);
}

bool Colorizable2DLayer::Describe(FrameSignature& signature) const {
    if (!DescribePlacement(signature, SignatureTag::ColourLayer, clipping))
        return true;
    // A new layer colour changes the picture without touching any quad, so it has to be part of
    // the signature.
    signature.Add(color);
    queue.Describe(signature);
    return DescribeSubLayers(signature);
}

} // namespace vxn
