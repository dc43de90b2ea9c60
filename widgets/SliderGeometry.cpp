// The slider's part layout: rule, thumb, fill bar and arrow buttons.
#include "SliderGeometry.h"

#include "NumberConversion.h"
#include "ResizableObject.h"
#include "SliderBP.h"

#include <algorithm>

namespace varnaxwidgets {

// Turns a control's size, orientation and layout values into pixel places for its parts. The
// constructor works out the rule once; the member functions only read it, so a new size or look
// needs a new object. PositionOf is the shared step: ThumbAt centres the thumb on it, and FillAt
// subtracts the rule's origin from it to get rule coordinates. PlaceArrows is static and works
// from its arguments alone.
SliderGeometry::SliderGeometry(std::int32_t orientation, int width, int height,
                               const SliderLayoutValues& layout, int thumbWidth, int thumbHeight)
    : orientation(orientation), vertical(SliderOrientation::IsVertical(orientation)),
      width(width), height(height), startInset(layout[SliderLayout::RuleStartInset]),
      endInset(layout[SliderLayout::RuleEndInset]),
      thumbAcross(vertical ? layout[SliderLayout::ThumbAcrossVertical]
                           : layout[SliderLayout::ThumbAcrossHorizontal]),
      thumbWidth(thumbWidth), thumbHeight(thumbHeight) {
    rule.x = layout[SliderLayout::RuleLeft];
    rule.y = layout[SliderLayout::RuleTop];
    // Margins larger than the control give an empty rule instead of a negative one: width 10 with
    // margins 8 and 6 gives 0, not -4. FillAt relies on this, because std::clamp needs an upper
    // bound that is not below 0.
    rule.width = std::max(0, width - rule.x - layout[SliderLayout::RuleRight]);
    rule.height = std::max(0, height - rule.y - layout[SliderLayout::RuleBottom]);
}

int SliderGeometry::Along(int x, int y) const {
    // On a vertical rule this counts down from the top, and SliderValue::ValueAt turns it round.
    // Points before the start inset give a negative result.
    return (vertical ? y - rule.y : x - rule.x) - startInset;
}

int SliderGeometry::PositionOf(float fraction) const {
    // With a vertical rule at y 10, height 120 and insets of 10, the usable length is 100.
    // Fraction 0.25 then lies 75 down, at 10 + 10 + 75 = 95.
    float along = static_cast<float>(Usable()) * (vertical ? 1.0f - fraction : fraction);
    return (vertical ? rule.y : rule.x) + startInset + vxn::TruncateToInt(along);
}

SliderPoint SliderGeometry::ThumbAt(float fraction) const {
    int centre = PositionOf(fraction);
    if (vertical) {
        // For width 40, thumb width 10 and offset 3, x is 27 right-aligned, 15 + 3 = 18 centred
        // and 3 otherwise.
        int x = thumbAcross;
        if (orientation == SliderOrientation::RightAligned)
            x = width - thumbWidth - thumbAcross;
        else if (orientation == SliderOrientation::VerticalCentred)
            x = (width - thumbWidth) / 2 + thumbAcross;
        return {x, centre - thumbHeight / 2};
    }
    int y = thumbAcross;
    if (orientation == SliderOrientation::BottomAligned)
        y = height - thumbHeight - thumbAcross;
    else if (orientation == SliderOrientation::HorizontalCentred)
        y = (height - thumbHeight) / 2 + thumbAcross;
    return {centre - thumbWidth / 2, y};
}

SliderBox SliderGeometry::FillAt(float fraction) const {
    if (vertical) {
        // The bar runs from the thumb's centre to the bottom of the rule, end inset included. With
        // the rule at y 10 and height 120, position 95 gives top 85 and height 35.
        int top = std::clamp(PositionOf(fraction) - rule.y, 0, rule.height);
        return {0, top, rule.width, rule.height - top};
    }
    return {0, 0, std::clamp(PositionOf(fraction) - rule.x, 0, rule.width), rule.height};
}

int SliderGeometry::AcrossAlignment() const {
    switch (orientation) {
    case SliderOrientation::BottomAligned:
        return vxn::Alignment::Bottom;
    case SliderOrientation::RightAligned:
        return vxn::Alignment::Right;
    case SliderOrientation::HorizontalCentred:
        return vxn::Alignment::Middle;
    case SliderOrientation::VerticalCentred:
        return vxn::Alignment::Center;
    default:
        return 0; // top or left
    }
}

ArrowPlaces SliderGeometry::PlaceArrows(std::int32_t orientation, int width, int height,
                                        const ArrowLayout& arrows) {
    ArrowPlaces places;
    if (SliderOrientation::IsVertical(orientation)) {
        int a = arrows.offsetVertical;
        // Takes the button's width because the two buttons may differ and each is aligned by
        // itself. For width 40, button 10 and offset 4, x is 26 right-aligned, 4 left-aligned and
        // 13 otherwise.
        auto across = [&](int buttonWidth) {
            if (orientation == SliderOrientation::RightAligned)
                return width - buttonWidth - a;
            if (orientation == SliderOrientation::LeftAligned)
                return a;
            return (width - buttonWidth - a) / 2;
        };
        places.increase = {across(arrows.increaseWidth), 0};
        places.decrease = {across(arrows.decreaseWidth), height - arrows.decreaseHeight};
        return places;
    }
    int b = arrows.offsetHorizontal;
    int y = b;
    if (orientation == SliderOrientation::BottomAligned)
        y = height - arrows.decreaseHeight - b;
    else if (orientation == SliderOrientation::HorizontalCentred)
        y = b + (height - arrows.decreaseHeight - b) / 2;
    places.decrease = {0, y};
    places.increase = {width - arrows.increaseWidth, y};
    return places;
}

} // namespace varnaxwidgets
