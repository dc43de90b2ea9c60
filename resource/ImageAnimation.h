// Plays an animation resource: a discrete animator that shows the texture of its current
// frame, drawn like an image or laid out in a rectangle with alignment.
#pragma once

#include "AnimationResource.h"
#include "Buffered2DGraphic.h"
#include "DiscreteAnimatorBase.h"
#include "ResizableObject.h"

namespace vxr {

class ImageAnimation : public vxn::DiscreteAnimatorBase,
                       public vxn::Buffered2DGraphic,
                       public vxn::ResizableObject {
public:
    // Running from the first frame; paused when the animation has no frames. The resource
    // (and its prepared textures) must outlive the animation.
    explicit ImageAnimation(AnimationResource& resource);

    // Buffered2DGraphic: nothing while the current frame has no texture.
    using vxn::Buffered2DGraphic::Draw;
    void Draw(vxn::I2DGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3, int y3,
              int x4, int y4) override;
    void Draw(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) override;
    void Draw(vxn::I2DGraphicsTarget& target, int x, int y) override;
    void DrawTiled(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) override;
    void DrawHTiled(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) override;
    void DrawVTiled(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) override;

    // ResizableObject: the current frame at its own size, aligned in the rectangle.
    void Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
              int alignment) override;
    int GetWidth() override;
    int GetHeight() override;
    void Reset(bool reverse) override;
    // Forward when running backward, backward otherwise.
    void Reverse() override;
    void Play() override;
    void Pause() override;
    void SetLoop(bool loop) override;

    // DiscreteAnimatorBase: the resource's durations; the frame's texture on every change.
    std::vector<int> GetDurations() override;
    void FrameChanged(int frame) override;

    AnimationResource& Resource() const { return *resource; }

private:
    // Copies the frame's texture record into the one queued quads point at.
    void ShowFrame(int frame);
    bool HasTexture() const { return texture && texture->id != 0; }

    AnimationResource* resource;
    // The frame whose texture record was copied, and the texture content generation then.
    int shownFrame = -1;
    std::uint64_t shownGeneration = 0;
};

} // namespace vxr
