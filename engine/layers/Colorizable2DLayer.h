// A drawing layer whose quads carry colours; the layer colour tints it and its sub-layers.
#pragma once

#include "I2DColorizableGraphicsTarget.h"
#include "LayerBase.h"
#include "QuadQueue.h"
#include "QuadRecord.h"

namespace vxn {

class Colorizable2DLayer : public I2DColorizableGraphicsTarget, public LayerBase {
public:
    // At (0, 0) and as large as possible, so it never clips unless told to.
    Colorizable2DLayer();

    using I2DColorizableGraphicsTarget::Draw;
    void Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
              int y4) override;
    void Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
              int y4, std::uint32_t colour) override;
    void DrawTiled(const GLTexture& texture, int x, int y, int w, int h) override;
    void DrawHTiled(const GLTexture& texture, int x, int y, int w, int h) override;
    void DrawVTiled(const GLTexture& texture, int x, int y, int w, int h) override;
    void Clear() override;
    void Render() override;
    bool Describe(FrameSignature& signature) const override;

    const QuadQueue<ColoredQuad>& Queue() const { return queue; }

    bool clipping = false;

private:
    void DrawQuads();

    QuadQueue<ColoredQuad> queue;
};

} // namespace vxn
