// The base of the style groups: the integer a group is made for (a checkbox group's kind,
// a slider group's orientation) and the size it suits best, which the style group choice
// scores against the size a control asks for.
#pragma once

#include "WidgetResource.h"

#include <cstdint>

namespace varnaxwidgets {

class StyleGroupBase : public WidgetResource {
public:
    template <class Io, class Self> static void SizeFields(Io& io, Self& self) {
        io.I32(self.firstInteger);
        io.I32(self.preferredWidth);
        io.I32(self.preferredHeight);
    }

    std::int32_t firstInteger = 0;
    // 0: any.
    std::int32_t preferredWidth = 0;
    std::int32_t preferredHeight = 0;
};

} // namespace varnaxwidgets
