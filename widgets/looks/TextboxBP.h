// The blueprint of text boxes: their style groups by size and the caret animation (its
// first animation child, dropped in Prepare when it has no frames).
#pragma once

#include "AnimationResource.h"
#include "ElementSet.h"
#include "IWidgetBluePrint.h"
#include "PropertyIo.h"
#include "TextboxStyleGroup.h"
#include "WidgetBluePrint.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

class TextboxBP : public PropertyFields<TextboxBP, WidgetBluePrint>, public IWidgetBluePrint {
public:
    std::uint32_t GetGID() const override { return WidgetKind::TextboxBP; }
    std::uint32_t StyleGroupKind() const override { return WidgetKind::TextboxStyleGroup; }
    void Prepare(vxn::VXNMain& main) override;

    // A new text box in the container, resized, then moved; the caller owns it.
    IWidgetObject* CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                int height) override;
    // A text box's own copies of the chosen group's elements (pressed is focused); none
    // without groups.
    ElementSet CopyElements(int width, int height) const;

    TextboxStyleGroup* ChooseStyleGroup(int width, int height) const;

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        io.Id(self.furtherGuid);
        io.I32(self.pointerType);
    }

    // Resolved in Prepare and kept; no control reads it.
    vxr::Guid furtherGuid{};
    vxr::ResourceBase* further = nullptr;
    vxr::AnimationResource* caret = nullptr;
};

} // namespace varnaxwidgets
