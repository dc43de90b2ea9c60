// Raw-pixel quads: each frame the pixels go into texture 0 right before their quad, except
// those whose owner counts their changes, which keep a texture until they change.
#include "Basic2DRawGraphicsLayer.h"

#include "LayerDrawScope.h"

#include <GL/gl.h>

namespace vxn {

// Queues quads that refer to pixels in main memory and binds those pixels one quad at a time while
// rendering. Only the pixel address is kept, so the buffer must stay valid until the queue is
// cleared. Draw and DrawCounted share one path and differ only in whether a change counter comes
// along.
Basic2DRawGraphicsLayer::Basic2DRawGraphicsLayer(int width, int height)
    : LayerBase(0, 0, width, height) {}

Basic2DRawGraphicsLayer::~Basic2DRawGraphicsLayer() {
    // Walks the capacity, not the count, because slots beyond the current count may still hold a
    // texture from an earlier, longer queue.
    for (int i = 0; i < queue.Capacity(); ++i)
        queue[i].ReleaseCache();
}

void Basic2DRawGraphicsLayer::Draw(const void* pixels, int width, int height, std::int32_t mode,
                                   int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    // A null counter means that changes to the pixels cannot be detected.
    DrawCounted(pixels, nullptr, width, height, mode, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Basic2DRawGraphicsLayer::DrawCounted(const void* pixels, const std::uint64_t* generation,
                                          int width, int height, std::int32_t mode, int x1, int y1,
                                          int x2, int y2, int x3, int y3, int x4, int y4) {
    RawQuad& quad = queue.Push();
    quad.SetCorners(x1, y1, x2, y2, x3, y3, x4, y4);
    quad.pixels = pixels;
    quad.generation = generation;
    quad.mode = mode;
    quad.width = width;
    quad.height = height;
    quad.texture = nullptr;
    // The image fills only part of a power-of-two texture, so the coordinates stop at its edge: a
    // width of 100 in a texture of 128 gives s = 0.78125.
    float s = static_cast<float>(width) / static_cast<float>(GLTexture::PowerOfTwo(width));
    float t = static_cast<float>(height) / static_cast<float>(GLTexture::PowerOfTwo(height));
    quad.UseCoords({{0.0f, 0.0f}, {s, 0.0f}, {s, t}, {0.0f, t}});
}

void Basic2DRawGraphicsLayer::Clear() {
    queue.Clear();
}

void Basic2DRawGraphicsLayer::Render() {
    if (!visible)
        return;
    LayerDrawScope scope(*this, clipping);
    for (int i = 0; i < queue.Count(); ++i) {
        RawQuad& quad = queue[i];
        // Has to come right before Emit, since quads may share texture 0 and the next one replaces
        // its contents.
        quad.BindPixels();
        quad.Emit();
    }
    RenderSubLayers();
}

bool Basic2DRawGraphicsLayer::Describe(FrameSignature& signature) const {
    if (!DescribePlacement(signature, SignatureTag::RawLayer, clipping))
        return true;
    queue.Describe(signature);
    return DescribeSubLayers(signature);
}

} // namespace vxn
