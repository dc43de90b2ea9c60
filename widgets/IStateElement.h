// A control's own copy of one look element, as its state machine and its drawing use it:
// timed as a transition, its sound, its running graphic, and drawing it with a caption.
#pragma once

#include "Buffered2DGraphic.h"
#include "Colorizable2DLayer.h"
#include "I2DGraphicsTarget.h"

#include <string>

namespace varnaxwidgets {

// Where and what an element draws for its control.
struct ElementDrawing {
    // Receives the element's graphic.
    vxn::I2DGraphicsTarget& graphicTarget;
    // Receives the icon.
    vxn::Colorizable2DLayer& iconLayer;
    // Placed inside the element's text margins; receives the caption.
    vxn::Colorizable2DLayer& textLayer;
    const std::string& caption;
    // Null when the control shows none.
    vxn::Buffered2DGraphic* icon;
    int width;
    int height;
};

class IStateElement {
public:
    virtual ~IStateElement() = default;

    // Length in milliseconds when the element is used as a transition.
    virtual int Duration() const = 0;
    // Plays the element's sound once; nothing when it has none.
    virtual void PlaySound() = 0;
    // The graphic back to its start, then running forward, or backward when reverse is set.
    virtual void Restart(bool reverse) = 0;
    // The graphic runs the other way from where it is now.
    virtual void Reverse() = 0;
    virtual void Draw(const ElementDrawing& drawing) = 0;
    // The size its graphic takes for a requested size (the request itself without one).
    virtual int GraphicWidth(int requested) { return requested; }
    virtual int GraphicHeight(int requested) { return requested; }
};

} // namespace varnaxwidgets
