// A control's own copy of an element: the element's values, its resolved font and sound,
// and graphic instances of its own, so that two controls never share animation state.
#pragma once

#include "Buffered2DGraphic.h"
#include "Colorizable2DLayer.h"
#include "ElementResource.h"
#include "ElementValues.h"
#include "IResizableGraphic.h"

#include <memory>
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

struct ElementCopy : ElementValues {
    // The element must be prepared (its textures and references exist) and outlive the
    // copy.
    explicit ElementCopy(const ElementResource& element);

    // The look's shadow in the form a print takes: always a drop shadow.
    vxr::TextShadow Shadow() const;

    // Draws the graphic for the control's size, the caption inside the text margins and the
    // icon by its alignment; clears the icon and text layers first.
    void Draw(const ElementDrawing& drawing);
    // The graphic back to its start, then running forward, or backward when reverse is set.
    void Restart(bool reverse);
    // The graphic runs the other way from where it is now.
    void Reverse();

    const ElementResource* source;
    vxr::BitmapFontResource* font;
    vxr::ResourceBase* sound;
    std::unique_ptr<IResizableGraphic> graphic;
    // A text box element's selection highlight.
    std::unique_ptr<IResizableGraphic> secondGraphic;

private:
    void DrawCaption(const ElementDrawing& drawing, int graphicWidth, int graphicHeight);
    void DrawIcon(const ElementDrawing& drawing, int graphicWidth, int graphicHeight);
};

} // namespace varnaxwidgets
