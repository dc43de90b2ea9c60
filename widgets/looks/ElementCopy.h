// A control's own copy of an element: the element's values, its resolved font and sound,
// and graphic instances of its own, so that two controls never share animation state.
#pragma once

#include "ElementResource.h"
#include "ElementSet.h"
#include "ElementValues.h"
#include "IResizableGraphic.h"
#include "IStateElement.h"
#include "StateSet.h"

#include <memory>

namespace varnaxwidgets {

class ElementCopy : public IStateElement, public ElementValues {
public:
    // The element must be prepared (its textures and references exist) and outlive the
    // copy.
    explicit ElementCopy(const ElementResource& element);

    // The look's shadow in the form a print takes: always a drop shadow.
    vxr::TextShadow Shadow() const;

    int Duration() const override { return duration; }
    void PlaySound() override;
    void Restart(bool reverse) override;
    void Reverse() override;
    // Draws the graphic for the control's size, the caption inside the text margins and the
    // icon by its alignment; clears the icon and text layers first.
    void Draw(const ElementDrawing& drawing) override;

    const ElementResource* source;
    vxr::BitmapFontResource* font;
    vxr::SoundResource* sound;
    std::unique_ptr<IResizableGraphic> graphic;
    // A text box element's selection highlight.
    std::unique_ptr<IResizableGraphic> secondGraphic;

private:
    void DrawCaption(const ElementDrawing& drawing, int graphicWidth, int graphicHeight);
    void DrawIcon(const ElementDrawing& drawing, int graphicWidth, int graphicHeight);
};

// A control's own copies of every element of the set. A reverse transition that is the
// very same element as its forward transition shares that copy, so a running transition
// can turn round.
ElementSet CopyElements(const StateSet& set);

} // namespace varnaxwidgets
