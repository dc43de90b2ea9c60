// The look of one button state or transition.
#pragma once

#include "ElementResource.h"
#include "PropertyIo.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

// Lists a button element's fields once, in a template that works with whichever Io it is given, so
// the order of the calls is the order of the stored data and must not change.
class ButtonElement : public PropertyFields<ButtonElement, ElementResource> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::ButtonElement; }

    // 80 bytes.
    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        auto& v = self.values;
        // The nine fields after this call take four bytes each, 36 of the 80, which leaves 44 for
        // the caption fields.
        CaptionFields(io, v);
        io.I32(v.marginLeft);
        io.I32(v.marginRight);
        io.I32(v.marginTop);
        io.I32(v.marginBottom);
        io.I32(v.contentOffsetX);
        io.I32(v.contentOffsetY);
        io.I32(v.shadowOffsetX);
        io.I32(v.shadowOffsetY);
        io.U32(v.shadowColour);
    }
};

} // namespace varnaxwidgets
