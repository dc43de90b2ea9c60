// Copying an element for a control.
#include "ElementCopy.h"

namespace varnaxwidgets {

ElementCopy::ElementCopy(const ElementResource& element)
    : ElementValues(element.CopiedValues()), source(&element), font(element.font),
      sound(element.sound), graphic(MakeGraphic(element.GraphicSource(0))),
      secondGraphic(MakeGraphic(element.GraphicSource(1))) {}

vxr::TextShadow ElementCopy::Shadow() const {
    return {vxr::ShadowKind::Drop, shadowOffsetX, shadowOffsetY, shadowColour};
}

} // namespace varnaxwidgets
