// Text box blueprints: the caret and the further reference in Prepare, the looks chosen by
// size.
#include "TextboxBP.h"

#include "AnimationParts.h"
#include "ElementCopy.h"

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

ElementSet TextboxBP::CopyElements(int width, int height) const {
    const TextboxStyleGroup* group = ChooseStyleGroup(width, height);
    return group ? varnaxwidgets::CopyElements(group->states) : ElementSet();
}

TextboxStyleGroup* TextboxBP::ChooseStyleGroup(int width, int height) const {
    return dynamic_cast<TextboxStyleGroup*>(ChooseBySize(styleGroups, width, height));
}

} // namespace varnaxwidgets
