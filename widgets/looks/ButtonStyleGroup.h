// A button look for one size: the button elements of its states and transitions.
#pragma once

#include "StateStyleGroup.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class ButtonStyleGroup : public StateStyleGroup {
public:
    std::uint32_t GetGID() const override { return WidgetKind::ButtonStyleGroup; }
    std::uint32_t ElementKind() const override { return WidgetKind::ButtonElement; }
};

} // namespace varnaxwidgets
