// A control's own copy of an element: the element's values, its resolved font and sound,
// and graphic instances of its own, so that two controls never share animation state.
#pragma once

#include "ElementResource.h"
#include "ElementValues.h"
#include "IResizableGraphic.h"

#include <memory>

namespace varnaxwidgets {

struct ElementCopy : ElementValues {
    // The element must be prepared (its textures and references exist) and outlive the
    // copy.
    explicit ElementCopy(const ElementResource& element);

    // The look's shadow in the form a print takes: always a drop shadow.
    vxr::TextShadow Shadow() const;

    const ElementResource* source;
    vxr::BitmapFontResource* font;
    vxr::ResourceBase* sound;
    std::unique_ptr<IResizableGraphic> graphic;
    // A text box element's selection highlight.
    std::unique_ptr<IResizableGraphic> secondGraphic;
};

} // namespace varnaxwidgets
