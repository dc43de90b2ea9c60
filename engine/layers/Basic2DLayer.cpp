// Queuing and drawing of textured quads with the current colour.
#include "Basic2DLayer.h"

#include "LayerDrawScope.h"
#include "Tiling.h"

#include <GL/gl.h>

namespace vxn {

// Draw calls append quads to a queue, and Render replays that queue each frame until Clear empties
// it. Quads store the address of their texture, so a texture must stay alive while quads using it
// are queued. Describe feeds the queue and the sub-layers to a frame signature without drawing.
Basic2DLayer::Basic2DLayer(int x, int y, int width, int height) : LayerBase(x, y, width, height) {}

void Basic2DLayer::Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3, int y3,
                        int x4, int y4) {
    TexturedQuad& quad = queue.Push();
    quad.SetCorners(x1, y1, x2, y2, x3, y3, x4, y4);
    quad.UseTextureCorners(texture);
}

namespace {
// The sink holds references to the queue and texture, so it must not outlive them; the callers
// below hand it straight to the tiling function.
TileSink QueueInto(QuadQueue<TexturedQuad>& queue, const GLTexture& texture) {
    return [&queue, &texture](const TileQuad& tile) {
        TexturedQuad& quad = queue.Push();
        quad.SetCorners(tile.left, tile.top, tile.right, tile.top, tile.right, tile.bottom,
                        tile.left, tile.bottom);
        quad.texture = &texture;
        quad.UseCoords(tile.coords);
    };
}
} // namespace

void Basic2DLayer::DrawTiled(const GLTexture& texture, int x, int y, int w, int h) {
    TileBoth(texture, x, y, w, h, QueueInto(queue, texture));
}

void Basic2DLayer::DrawHTiled(const GLTexture& texture, int x, int y, int w, int h) {
    TileHorizontally(texture, x, y, w, h, QueueInto(queue, texture));
}

void Basic2DLayer::DrawVTiled(const GLTexture& texture, int x, int y, int w, int h) {
    TileVertically(texture, x, y, w, h, QueueInto(queue, texture));
}

void Basic2DLayer::Clear() {
    queue.Clear();
}

void Basic2DLayer::Render() {
    if (!visible)
        return;
    // Lives until the function returns, so the sub-layers are drawn under the same scope as the
    // layer's own quads.
    LayerDrawScope scope(*this, clipping);
    for (int i = 0; i < queue.Count(); ++i) {
        const TexturedQuad& quad = queue[i];
        // Binding 0 keeps a quad without a texture from taking over the one bound for the quad
        // before it.
        glBindTexture(GL_TEXTURE_2D, quad.texture ? quad.texture->id : 0);
        quad.Emit();
    }
    RenderSubLayers();
}

bool Basic2DLayer::Describe(FrameSignature& signature) const {
    // When placement says there is nothing more to add, the quads and sub-layers are left out and
    // the result is still true.
    if (!DescribePlacement(signature, SignatureTag::TextureLayer, clipping))
        return true;
    queue.Describe(signature);
    return DescribeSubLayers(signature);
}

} // namespace vxn
