// Making a look's graphic from the resource that describes it.
#include "IResizableGraphic.h"

#include "AnimationGraphic.h"
#include "Line.h"
#include "ResizableRect.h"

namespace varnaxwidgets {

// Tries the three drawable resource kinds in turn by dynamic_cast and wraps the first match in a
// new graphic; a null source fails every cast, so it ends at the null return too.
std::unique_ptr<IResizableGraphic> MakeGraphic(vxr::ResourceBase* source) {
    if (auto* animation = dynamic_cast<vxr::AnimationResource*>(source))
        return std::make_unique<AnimationGraphic>(*animation);
    if (auto* rectangle = dynamic_cast<RectangleResource*>(source))
        return std::make_unique<ResizableRect>(*rectangle);
    if (auto* line = dynamic_cast<LineResource*>(source))
        return std::make_unique<Line>(*line);
    return nullptr;
}

} // namespace varnaxwidgets
