// The look of one checkbox or radio button state or transition.
#pragma once

#include "ElementResource.h"
#include "PropertyIo.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class CheckboxElement : public PropertyFields<CheckboxElement, ElementResource> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::CheckboxElement; }

    // 84 bytes.
    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        auto& v = self.values;
        CaptionFields(io, v);
        io.I32(v.iconAlignment);
        io.I32(v.marginLeft);
        io.I32(v.marginRight);
        io.I32(v.marginTop);
        for (int i = 0; i < CheckboxLayoutCount; ++i)
            io.I32(v.layout[i]);
        io.U32(v.shadowColour);
    }
};

} // namespace varnaxwidgets
