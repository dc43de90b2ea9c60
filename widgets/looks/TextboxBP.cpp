// Text box blueprints: the caret and the further reference in Prepare, the text boxes they
// make and the looks they choose by size.
#include "TextboxBP.h"

#include "AnimationParts.h"
#include "ElementCopy.h"
#include "Textbox.h"

namespace varnaxwidgets {

void TextboxBP::Prepare(vxn::VXNMain& main) {
    ResourceBase::Prepare(main);
    further = Lookup(furtherGuid);
    caret = nullptr;
    for (int i = 0; i < ChildCount() && !caret; ++i)
        caret = dynamic_cast<vxr::AnimationResource*>(Child(i));
    if (!HasFrames(caret))
        caret = nullptr;
}

IWidgetObject* TextboxBP::CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                       int height) {
    // The control takes the blueprint's pointer type.
    return Placed(new Textbox(this, container), x, y, width, height);
}

ElementSet TextboxBP::CopyElements(int width, int height) const {
    const TextboxStyleGroup* group = ChooseStyleGroup(width, height);
    return group ? varnaxwidgets::CopyElements(group->states) : ElementSet();
}

TextboxStyleGroup* TextboxBP::ChooseStyleGroup(int width, int height) const {
    return dynamic_cast<TextboxStyleGroup*>(ChooseBySize(styleGroups, width, height));
}

} // namespace varnaxwidgets
