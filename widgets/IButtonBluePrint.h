// A blueprint a button takes its look from: the element copies of the style group that
// best fits a size.
#pragma once

#include "ElementSet.h"
#include "IWidgetBluePrint.h"

namespace varnaxwidgets {

class IButtonBluePrint : public IWidgetBluePrint {
public:
    // Own copies, made for one button; an empty set when the blueprint has no style groups.
    virtual ElementSet CopyElements(int width, int height) = 0;
};

} // namespace varnaxwidgets
