// The look of one state of a slider's rule, thumb or indicator: font, sound, twenty-one
// layout values (the second is the duration) and its graphics, in the order of SliderGraphic.
#pragma once

#include "ElementResource.h"
#include "PropertyIo.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

// A slider element's graphics: its first four children.
namespace SliderGraphic {
inline constexpr int Rule = 0;
inline constexpr int Thumb = 1;
inline constexpr int Fill = 2;
inline constexpr int Tick = 3;
inline constexpr int Count = 4;
} // namespace SliderGraphic

class SliderElement : public PropertyFields<SliderElement, ElementResource> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::SliderElement; }
    int GraphicCount() const override { return SliderGraphic::Count; }

    ElementValues CopiedValues() const override {
        ElementValues copied = values;
        copied.duration = values.layout[SliderLayout::Duration];
        return copied;
    }

    // 116 bytes; a body of 112 leaves the last value 0.
    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        auto& v = self.values;
        io.Id(v.fontGuid);
        io.Id(v.soundGuid);
        for (auto& value : v.layout)
            io.I32(value);
    }
};

} // namespace varnaxwidgets
