// Building animation resources from drawn frames.
#include "FrameAnimation.h"

#include <algorithm>

namespace {

// The last frame of a transition stays this long; the transition ends well before.
constexpr std::int32_t HeldFrame = 10000;
// The target time of a frame; the actual one is the transition's length divided by its frame
// count.
constexpr int FrameMilliseconds = 30;

} // namespace

std::vector<std::int32_t> TransitionTimes(int count, int milliseconds) {
    // This also catches a count of 0, which would make the vector size below negative.
    if (count <= 1)
        return {HeldFrame};
    // The division drops any remainder: 130 ms in 4 frames gives three times of 32 and then the
    // held one.
    std::vector<std::int32_t> times(count - 1, milliseconds / count);
    times.push_back(HeldFrame);
    return times;
}

int TransitionFrames(int milliseconds) {
    // Half a frame is added to round to nearest: 100 ms gives 3 frames and 110 ms gives 4.
    return std::max(2, (milliseconds + FrameMilliseconds / 2) / FrameMilliseconds);
}

std::unique_ptr<vxr::AnimationResource> MakeAnimation(
    std::vector<std::unique_ptr<vxr::ImageResource>> frames, std::vector<std::int32_t> times) {
    auto animation = std::make_unique<vxr::AnimationResource>();
    for (auto& frame : frames)
        animation->AddChild(std::move(frame));
    animation->durations = std::move(times);
    // Counted after the frames are added. The times are not checked against it, so callers pass
    // one per frame.
    animation->frameCount = animation->ChildCount();
    return animation;
}

std::unique_ptr<vxr::AnimationResource> PaintAnimation(int width, int height,
                                                       const std::vector<Face>& faces,
                                                       const std::vector<std::int32_t>& times,
                                                       const FacePainter& paint) {
    std::vector<std::unique_ptr<vxr::ImageResource>> frames;
    for (const Face& face : faces) {
        // A fresh canvas for each face keeps earlier frames from showing through.
        PieceCanvas canvas(width, height);
        paint(canvas, face);
        frames.push_back(canvas.Image());
    }
    return MakeAnimation(std::move(frames), times);
}

std::unique_ptr<vxr::AnimationResource> EmptyAnimation() {
    return MakeAnimation({}, {});
}
