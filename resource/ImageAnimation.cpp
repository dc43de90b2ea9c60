// Playing an animation resource: the current frame's texture record, alignment in a
// rectangle, and the play controls of a widget look.
#include "ImageAnimation.h"

namespace vxr {

ImageAnimation::ImageAnimation(AnimationResource& resource) : resource(&resource) {
    // One record for the animation's life: queued quads point at it and see every frame.
    texture = std::make_unique<vxn::GLTexture>();
    ShowFrame(0);
    if (resource.ChildCount() > 0)
        SetTotalFrames(resource.ChildCount());
    else
        vxn::AnimatorBase::Pause();
}

void ImageAnimation::ShowFrame(int frame) {
    ImageResource* image = resource->Frame(frame);
    vxn::GLTexture* shown = image ? image->Texture() : nullptr;
    *texture = shown ? *shown : vxn::GLTexture();
    shownFrame = frame;
    shownGeneration = vxn::GLTexture::ContentGeneration();
}

std::vector<int> ImageAnimation::GetDurations() {
    std::vector<int> durations(resource->durations.begin(), resource->durations.end());
    durations.resize(resource->ChildCount(), 0);
    return durations;
}

void ImageAnimation::FrameChanged(int frame) {
    // Looks step every frame, most of them on their only frame. A frame's texture record
    // changes only when it is prepared again or replaced, which the content generation
    // counts: until then the copy is current, and there is no frame to look up.
    if (frame == shownFrame && vxn::GLTexture::ContentGeneration() == shownGeneration)
        return;
    ShowFrame(frame);
}

void ImageAnimation::Draw(vxn::I2DGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3,
                          int y3, int x4, int y4) {
    if (HasTexture())
        Buffered2DGraphic::Draw(target, x1, y1, x2, y2, x3, y3, x4, y4);
}

void ImageAnimation::Draw(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (HasTexture())
        Buffered2DGraphic::Draw(target, x, y, w, h);
}

void ImageAnimation::Draw(vxn::I2DGraphicsTarget& target, int x, int y) {
    if (HasTexture())
        Buffered2DGraphic::Draw(target, x, y);
}

void ImageAnimation::DrawTiled(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (HasTexture())
        Buffered2DGraphic::DrawTiled(target, x, y, w, h);
}

void ImageAnimation::DrawHTiled(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (HasTexture())
        Buffered2DGraphic::DrawHTiled(target, x, y, w, h);
}

void ImageAnimation::DrawVTiled(vxn::I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (HasTexture())
        Buffered2DGraphic::DrawVTiled(target, x, y, w, h);
}

void ImageAnimation::Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
                          int alignment) {
    int iw = GetWidth();
    int ih = GetHeight();
    if (alignment & vxn::Alignment::Center)
        x += (width - iw) / 2;
    else if (alignment & vxn::Alignment::Right)
        x += width - iw;
    if (alignment & vxn::Alignment::Middle)
        y += (height - ih) / 2;
    else if (alignment & vxn::Alignment::Bottom)
        y += height - ih;
    Draw(target, x, y);
}

int ImageAnimation::GetWidth() {
    ImageResource* first = resource->Frame(0);
    return first ? first->Width() : 0;
}

int ImageAnimation::GetHeight() {
    ImageResource* first = resource->Frame(0);
    return first ? first->Height() : 0;
}

void ImageAnimation::Reset(bool reverse) {
    Pause();
    GotoFrame(0);
    if (reverse)
        Backward();
    else
        Forward();
    vxn::AnimatorBase::Play();
}

void ImageAnimation::Reverse() {
    if (backward)
        Forward();
    else
        Backward();
}

void ImageAnimation::Play() {
    DiscreteAnimatorBase::Play();
    // The discrete Play only moves back to the start of the run; a paused look must run.
    if (paused)
        vxn::AnimatorBase::Play();
}

void ImageAnimation::Pause() {
    DiscreteAnimatorBase::Pause();
}

void ImageAnimation::SetLoop(bool loop) {
    DiscreteAnimatorBase::SetLoop(loop);
}

} // namespace vxr
