// A look's graphic made of part animations (a line's three, a rectangle's nine): each part
// with frames plays its own animation, and the play controls reach every part in order.
#pragma once

#include "AnimationParts.h"
#include "IResizableGraphic.h"
#include "ImageAnimation.h"

#include <array>
#include <memory>

namespace varnaxwidgets {

template <int Count> class PartsGraphic : public IResizableGraphic {
public:
    void Reset(bool reverse) override {
        for (auto& part : parts)
            if (part)
                part->Reset(reverse);
    }
    void Reverse() override {
        for (auto& part : parts)
            if (part)
                part->Reverse();
    }
    void Play() override {
        for (auto& part : parts)
            if (part)
                part->Play();
    }
    void Pause() override {
        for (auto& part : parts)
            if (part)
                part->Pause();
    }
    void SetLoop(bool loop) override {
        for (auto& part : parts)
            if (part)
                part->SetLoop(loop);
    }

    // Null for parts without frames.
    std::array<std::unique_ptr<vxr::ImageAnimation>, Count> parts;

protected:
    // An own animation of the resource's part, or none when the part has no frames.
    void MakePart(int index, vxr::AnimationResource* part) {
        parts[index] = HasFrames(part) ? std::make_unique<vxr::ImageAnimation>(*part) : nullptr;
    }
};

} // namespace varnaxwidgets
