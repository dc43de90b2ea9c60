// The look of one text box state or transition; a second graphic draws the selection.
#pragma once

#include "ElementResource.h"
#include "PropertyIo.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class TextboxElement : public PropertyFields<TextboxElement, ElementResource> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::TextboxElement; }
    int GraphicCount() const override { return 2; }

    // 92 bytes; 108 or more carry the highlight's reach as well.
    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        auto& v = self.values;
        io.Id(v.fontGuid);
        io.Id(v.soundGuid);
        io.U32(v.textColour);
        io.I32(v.duration);
        io.I32(v.textAlignment);
        io.I32(v.marginLeft);
        io.I32(v.marginRight);
        io.I32(v.marginTop);
        io.I32(v.marginBottom);
        io.I32(v.contentOffsetX);
        io.I32(v.contentOffsetY);
        io.I32(v.shadowOffsetX);
        io.I32(v.shadowOffsetY);
        io.U32(v.shadowColour);
        io.U32(v.selectedColour);
        io.I32(v.textboxValue);
        io.U32(v.selectedShadowColour);
        if (!io.Holds(16))
            return;
        io.I32(v.highlightLeft);
        io.I32(v.highlightTop);
        io.I32(v.highlightRight);
        io.I32(v.highlightBottom);
    }
};

} // namespace varnaxwidgets
