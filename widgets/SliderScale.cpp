// Tick marks at the tick positions, numbers at every label interval, item texts at the items'
// positions.
#include "SliderScale.h"

#include "LabelFormat.h"
#include "SliderBase.h"
#include "SliderElement.h"

namespace varnaxwidgets {
namespace {

// Fractions of the rule.
float FractionOf(const SliderValue& value, float at) {
    float range = value.Range();
    // An empty or reversed range puts everything at the start and avoids a division by zero. The
    // result is not clamped, so a value outside the range lands outside the usable stretch.
    return range > 0.0f ? (at - value.minimum) / range : 0.0f;
}

void DrawTicks(const SliderScale& s, vxn::Basic2DLayer& ticks) {
    IResizableGraphic* tick = s.element->Graphic(SliderGraphic::Tick);
    if (!tick || s.tickCount <= 0)
        return;
    int w = tick->GetWidth(0);
    int h = tick->GetHeight(0);
    int across = s.element->layout[SliderLayout::TickY];
    for (int i = 0; i < s.tickCount; ++i) {
        // The ticks span the whole range, so n ticks leave n - 1 gaps: five ticks lie at 0, 0.25,
        // 0.5, 0.75 and 1. A single tick goes to 0, as it would otherwise divide by zero.
        float fraction = s.tickCount > 1 ? static_cast<float>(i) / static_cast<float>(s.tickCount - 1)
                                         : 0.0f;
        int along = s.geometry.PositionOf(fraction);
        // PositionOf answers in slider coordinates, so the layer's origin comes off both axes.
        // Half the tick's size centres it on its position.
        if (s.geometry.Vertical())
            tick->Draw(ticks, across - s.origin.x, along - h / 2 - s.origin.y, w, h, 0);
        else
            tick->Draw(ticks, along - w / 2 - s.origin.x, across - s.origin.y, w, h, 0);
    }
}

// A text centred on its place along the rule.
void DrawLabel(const SliderScale& s, vxn::Colorizable2DLayer& labels, float fraction,
               const std::string& text, std::uint32_t colour) {
    // Dereferenced unchecked: DrawSliderScale returns before any label is drawn when the font is
    // null.
    const vxr::BitmapFontResource& font = *s.element->font;
    int along = s.geometry.PositionOf(fraction);
    if (s.geometry.Vertical()) {
        font.Print(labels, 0, along - font.LineHeight() / 2 - s.origin.y, 0, text, colour,
                   vxr::TextAlign::Left);
        return;
    }
    // Wide enough for any label, so the font's centring places it.
    constexpr int span = 400;
    // The box starts half a span before the position, so its centre falls on it: position 150 with
    // origin 0 gives a box from -50 to 350.
    font.Print(labels, along - span / 2 - s.origin.x, 0, span, text, colour,
               vxr::TextAlign::Center);
}

void DrawNumbers(const SliderScale& s, vxn::Colorizable2DLayer& labels, std::uint32_t colour) {
    const SliderValue& v = s.value;
    if (s.tickCount < 2)
        return;
    // The label interval counts tick gaps. A range of 100 with 11 ticks and an interval of 2 gives
    // steps of 20, so labels at 0, 20 and on to 100. Fewer than two ticks have no gap to measure.
    float step = v.Range() / static_cast<float>(s.tickCount - 1) * s.labelInterval;
    for (int i = 0; i < MaxScaleLabels; ++i) {
        // Multiplied afresh for each label rather than added up, so rounding errors do not build
        // up along the scale.
        float at = v.minimum + static_cast<float>(i) * step;
        // A thousandth of a step of slack keeps the last label when rounding puts it just above
        // the maximum.
        if (at > v.maximum + step * 0.001f)
            break;
        DrawLabel(s, labels, FractionOf(v, at), FormatNumber(s.labelFormat, at), colour);
        // A step of zero or less, or NaN, would never advance towards the maximum, so the loop
        // ends after one label.
        if (!(step > 0.0f))
            break;
    }
}

} // namespace

// Ticks need only the element and its tick graphic, while labels also need the font; the checks
// run in that order, so a look without a font still shows its ticks. Numeric and item labels are
// tested separately and can both be drawn.
void DrawSliderScale(const SliderScale& s, vxn::Basic2DLayer& ticks,
                     vxn::Colorizable2DLayer& labels) {
    if (!s.element)
        return;
    if (s.labelFlags & (SliderLabels::TickMarks | SliderLabels::TickMarksToo))
        DrawTicks(s, ticks);
    if (!s.element->font)
        return;
    // Without a colour in the look the labels are black.
    auto colour = static_cast<std::uint32_t>(s.element->layout[SliderLayout::LabelColour]);
    if (colour == 0)
        colour = 0xFF000000u;
    if (s.labelFlags & SliderLabels::NumericLabels)
        DrawNumbers(s, labels, colour);
    if (s.labelFlags & (SliderLabels::ItemLabels | SliderLabels::ItemLabelsToo))
        for (std::size_t i = 0; i < s.items.size(); ++i)
            DrawLabel(s, labels, FractionOf(s.value, static_cast<float>(i)), s.items[i].text,
                      colour);
}

} // namespace varnaxwidgets
