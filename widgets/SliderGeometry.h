// Where the parts of a slider-family control lie, from its size, its orientation and the
// layout values of the element it shows: the rule, the usable stretch of the rule between its
// insets, the thumb and the fill bar for a fraction, and the two arrow buttons. Pure figures:
// no layers, no looks.
#pragma once

#include "ElementValues.h"

#include <array>
#include <cstdint>

namespace varnaxwidgets {

struct SliderBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct SliderPoint {
    int x = 0;
    int y = 0;
};

// A style group's arrow-button layout: the offsets from the side the buttons sit on (the
// vertical orientations use the first, the horizontal ones the second) and their sizes.
struct ArrowLayout {
    int offsetVertical = 0;
    int offsetHorizontal = 0;
    int increaseWidth = 0;
    int increaseHeight = 0;
    int decreaseWidth = 0;
    int decreaseHeight = 0;
};

struct ArrowPlaces {
    SliderPoint increase;
    SliderPoint decrease;
};

// The slider's layout values; all 0 when it shows no element.
using SliderLayoutValues = std::array<std::int32_t, SliderLayout::Count>;

class SliderGeometry {
public:
    SliderGeometry(std::int32_t orientation, int width, int height,
                   const SliderLayoutValues& layout, int thumbWidth, int thumbHeight);

    bool Vertical() const { return vertical; }
    // In the slider's coordinates: the slider less the rule's margins.
    SliderBox Rule() const { return rule; }
    // The rule's length along its axis, and that length less the start and end insets.
    int Length() const { return vertical ? rule.height : rule.width; }
    int Usable() const { return Length() - startInset - endInset; }
    // How far a point of the slider lies from the start of the usable stretch, along the axis.
    int Along(int x, int y) const;
    // Where the fraction lies along the axis, in the slider's coordinates: left to right on
    // a horizontal rule, bottom to top on a vertical one.
    int PositionOf(float fraction) const;
    // The thumb's top-left corner for the fraction, aligned across the rule as the
    // orientation says.
    SliderPoint ThumbAt(float fraction) const;
    // The fill bar for the fraction in the rule's coordinates: from the left end, or up from
    // the bottom end.
    SliderBox FillAt(float fraction) const;
    // How the rule and fill graphics align across their box: to the side the thumb is
    // aligned to, so a slider taller or wider than its look keeps them under the thumb.
    int AcrossAlignment() const;

    // The decrease button at the left or bottom end, the increase button at the right or top.
    static ArrowPlaces PlaceArrows(std::int32_t orientation, int width, int height,
                                   const ArrowLayout& arrows);

private:
    std::int32_t orientation;
    bool vertical;
    int width;
    int height;
    SliderBox rule;
    int startInset;
    int endInset;
    int thumbAcross;
    int thumbWidth;
    int thumbHeight;
};

} // namespace varnaxwidgets
