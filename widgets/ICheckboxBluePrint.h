// A blueprint a checkbox or radio button takes its look from: the element copies of both
// values, from the style group that best fits a size and the kind of box.
#pragma once

#include "ElementSet.h"
#include "IWidgetBluePrint.h"

namespace varnaxwidgets {

// Each value's set ends with its toggle element: unchecked-to-checked in the unchecked set,
// checked-to-unchecked in the checked set.
struct CheckboxElements {
    ElementSet unchecked;
    ElementSet checked;
};

class ICheckboxBluePrint : public IWidgetBluePrint {
public:
    // Kinds of box a style group is made for.
    static constexpr int CheckboxKind = 0;
    static constexpr int RadioButtonKind = 1;

    // Own copies, made for one box; empty sets when the blueprint has no style groups.
    virtual CheckboxElements CopyElements(int width, int height, int kind) = 0;
};

} // namespace varnaxwidgets
