// A drawing layer that keeps a queue of textured quads, drawn every frame until cleared.
#pragma once

#include "I2DGraphicsTarget.h"
#include "LayerBase.h"
#include "QuadQueue.h"
#include "QuadRecord.h"

namespace vxn {

class Basic2DLayer : public LayerBase, public I2DGraphicsTarget {
public:
    Basic2DLayer(int x, int y, int width, int height);

    using I2DGraphicsTarget::Draw;
    void Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
              int y4) override;
    void DrawTiled(const GLTexture& texture, int x, int y, int w, int h) override;
    void DrawHTiled(const GLTexture& texture, int x, int y, int w, int h) override;
    void DrawVTiled(const GLTexture& texture, int x, int y, int w, int h) override;
    void Clear() override;
    void Render() override;
    bool Describe(FrameSignature& signature) const override;

    const QuadQueue<TexturedQuad>& Queue() const { return queue; }

    // Clip drawing (of this layer and its sub-layers) to the layer's rectangle.
    bool clipping = false;

private:
    QuadQueue<TexturedQuad> queue;
};

} // namespace vxn
