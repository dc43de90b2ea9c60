// Animations of drawn frames: one frame for a steady state, a few for a transition, the
// last one held so that the transition never loops back to its start.
#pragma once

#include "AnimationResource.h"
#include "Face.h"
#include "PieceCanvas.h"

#include <functional>
#include <memory>
#include <vector>

// Draws one frame of a piece in a face.
using FacePainter = std::function<void(const PieceCanvas& canvas, const Face& face)>;

// Frame times of a transition of that many milliseconds in that many frames; the last
// frame lasts long past the transition's end.
std::vector<std::int32_t> TransitionTimes(int count, int milliseconds);

// How many frames a transition of that length gets (about one per 30 ms, at least two).
int TransitionFrames(int milliseconds);

std::unique_ptr<vxr::AnimationResource> MakeAnimation(
    std::vector<std::unique_ptr<vxr::ImageResource>> frames, std::vector<std::int32_t> times);

// One frame per face on canvases of the size, drawn by the painter.
std::unique_ptr<vxr::AnimationResource> PaintAnimation(int width, int height,
                                                       const std::vector<Face>& faces,
                                                       const std::vector<std::int32_t>& times,
                                                       const FacePainter& paint);

// An animation of no frames: a part that draws nothing.
std::unique_ptr<vxr::AnimationResource> EmptyAnimation();
