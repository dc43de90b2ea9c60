// An animation as a widget look's graphic: a running image animation, always its own size.
#pragma once

#include "IResizableGraphic.h"
#include "ImageAnimation.h"

namespace varnaxwidgets {

class AnimationGraphic : public IResizableGraphic {
public:
    // The resource (and its prepared textures) must outlive the graphic.
    explicit AnimationGraphic(vxr::AnimationResource& resource) : animation(resource) {}

    using IResizableGraphic::GetHeight;
    using IResizableGraphic::GetWidth;
    void Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
              int alignment) override {
        animation.Draw(target, x, y, width, height, alignment);
    }
    int GetWidth(int) override { return animation.GetWidth(); }
    int GetHeight(int) override { return animation.GetHeight(); }
    void Reset(bool reverse) override { animation.Reset(reverse); }
    void Reverse() override { animation.Reverse(); }
    void Play() override { animation.Play(); }
    void Pause() override { animation.Pause(); }
    void SetLoop(bool loop) override { animation.SetLoop(loop); }

    vxr::ImageAnimation animation;
};

} // namespace varnaxwidgets
