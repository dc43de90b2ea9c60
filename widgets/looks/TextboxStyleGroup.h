// A text box look for one size: the text box elements of its states (the pressed slot is
// the focused state) and transitions.
#pragma once

#include "StateStyleGroup.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class TextboxStyleGroup : public StateStyleGroup {
public:
    std::uint32_t GetGID() const override { return WidgetKind::TextboxStyleGroup; }
    std::uint32_t ElementKind() const override { return WidgetKind::TextboxElement; }
};

} // namespace varnaxwidgets
