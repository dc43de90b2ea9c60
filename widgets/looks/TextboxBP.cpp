// Text box blueprints: the caret and the further reference in Prepare; the style group
// choice by size.
#include "TextboxBP.h"

#include "AnimationParts.h"
#include "StyleGroupChoice.h"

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

TextboxStyleGroup* TextboxBP::ChooseStyleGroup(int width, int height) const {
    return dynamic_cast<TextboxStyleGroup*>(
        varnaxwidgets::ChooseStyleGroup(styleGroups, width, height));
}

StateLooks TextboxBP::CopyElements(int width, int height) const {
    const TextboxStyleGroup* group = ChooseStyleGroup(width, height);
    return group ? StateLooks(group->states) : StateLooks();
}

} // namespace varnaxwidgets
