// The scale of a slider: tick marks and numeric or item labels along the rule, drawn into the
// tick-label layer with the element's tick graphic, font and label colour.
#pragma once

#include "Basic2DLayer.h"
#include "Colorizable2DLayer.h"
#include "ElementCopy.h"
#include "SliderGeometry.h"
#include "SliderValue.h"

#include <string>
#include <vector>

namespace varnaxwidgets {

struct SliderItem;

struct SliderScale {
    const SliderGeometry& geometry;
    const SliderValue& value;
    // Bits of SliderLabels.
    int labelFlags;
    int tickCount;
    float labelInterval;
    const std::string& labelFormat;
    const std::vector<SliderItem>& items;
    // Null without a look: nothing is drawn.
    const ElementCopy* element;
    // Where the tick-label layer lies in the slider.
    SliderPoint origin;
};

// Labels at most this many, however small the label step.
inline constexpr int MaxScaleLabels = 1000;

void DrawSliderScale(const SliderScale& scale, vxn::Basic2DLayer& ticks,
                     vxn::Colorizable2DLayer& labels);

} // namespace varnaxwidgets
