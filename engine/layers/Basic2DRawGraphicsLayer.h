// A drawing layer for CPU-side pixels: each queued image is uploaded again every frame it is
// drawn, unless its owner counts its changes and it has not changed.
#pragma once

#include "I2DRawGraphicsTarget.h"
#include "LayerBase.h"
#include "QuadQueue.h"
#include "QuadRecord.h"

namespace vxn {

class Basic2DRawGraphicsLayer : public I2DRawGraphicsTarget, public LayerBase {
public:
    Basic2DRawGraphicsLayer(int width, int height);
    ~Basic2DRawGraphicsLayer() override;
    Basic2DRawGraphicsLayer(const Basic2DRawGraphicsLayer&) = delete;
    Basic2DRawGraphicsLayer& operator=(const Basic2DRawGraphicsLayer&) = delete;

    using I2DRawGraphicsTarget::Draw;
    void Draw(const void* pixels, int width, int height, std::int32_t mode, int x1, int y1, int x2,
              int y2, int x3, int y3, int x4, int y4) override;
    void DrawCounted(const void* pixels, const std::uint64_t* generation, int width, int height,
                     std::int32_t mode, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                     int y4) override;
    void Clear() override;
    void Render() override;
    bool Describe(FrameSignature& signature) const override;

    const QuadQueue<RawQuad>& Queue() const { return queue; }

    bool clipping = false;

private:
    QuadQueue<RawQuad> queue;
};

} // namespace vxn
