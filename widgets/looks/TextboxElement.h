// The look of one text box state or transition; a second graphic draws the selection.
#pragma once

#include "ButtonElement.h"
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
        // A button element's fields, then the selection's.
        ButtonElement::Fields(io, self);
        auto& v = self.values;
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
