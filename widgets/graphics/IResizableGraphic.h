// The graphic of a widget look (an animation, a stretchable rectangle or a line): laid out
// in a rectangle, animated, and asked what size it takes for a requested size.
#pragma once

#include "ResizableObject.h"

#include <memory>

namespace vxr {
class ResourceBase;
}

namespace varnaxwidgets {

class IResizableGraphic : public vxn::ResizableObject {
public:
    // The size the graphic takes when laid out for the requested size.
    virtual int GetWidth(int requested) = 0;
    virtual int GetHeight(int requested) = 0;
    // With nothing requested.
    int GetWidth() override { return GetWidth(0); }
    int GetHeight() override { return GetHeight(0); }
};

// A control's own graphic instance of an animation, rectangle or line resource; null for
// any other resource and for none.
std::unique_ptr<IResizableGraphic> MakeGraphic(vxr::ResourceBase* source);

} // namespace varnaxwidgets
