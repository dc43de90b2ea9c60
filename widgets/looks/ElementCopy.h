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
#include <vector>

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
    int GraphicWidth(int requested) override {
        return graphic ? graphic->GetWidth(requested) : requested;
    }
    int GraphicHeight(int requested) override {
        return graphic ? graphic->GetHeight(requested) : requested;
    }

    // The element's graphic of the given index (0 is graphic, 1 secondGraphic); null when it
    // has none there.
    IResizableGraphic* Graphic(int index) const;

    const ElementResource* source;
    vxr::BitmapFontResource* font;
    vxr::SoundResource* sound;
    std::unique_ptr<IResizableGraphic> graphic;
    // A text box element's selection highlight, a slider element's thumb.
    std::unique_ptr<IResizableGraphic> secondGraphic;
    // A slider element's fill bar and tick mark.
    std::vector<std::unique_ptr<IResizableGraphic>> furtherGraphics;

private:
    void DrawCaption(const ElementDrawing& drawing, int graphicWidth, int graphicHeight);
    void DrawIcon(const ElementDrawing& drawing, int graphicWidth, int graphicHeight);
    // Transitions restart and reverse every graphic of the element together.
    template <class Act> void ForEachGraphic(Act act) {
        for (int i = 0; i < 2 + static_cast<int>(furtherGraphics.size()); ++i)
            if (IResizableGraphic* each = Graphic(i))
                act(*each);
    }
};

// A control's own copies of every element of the set. A reverse transition that is the
// very same element as its forward transition shares that copy, so a running transition
// can turn round.
ElementSet CopyElements(const StateSet& set);

} // namespace varnaxwidgets
