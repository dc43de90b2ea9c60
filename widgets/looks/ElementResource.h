// The base of the four element kinds: the values of one visual state or transition, its
// font and sound (resolved by GUID in Prepare) and its graphic, the first child.
#pragma once

#include "BitmapFontResource.h"
#include "ElementValues.h"
#include "SoundResource.h"
#include "WidgetResource.h"

namespace varnaxwidgets {

class ElementResource : public WidgetResource {
public:
    // Prepares the children, then resolves the font and the sound (null when the GUID is
    // zero, absent from the file, or names a resource of another kind).
    void Prepare(vxn::VXNMain& main) override;

    // How many children are graphics: the first, and for a text box element the second.
    virtual int GraphicCount() const { return 1; }
    vxr::ResourceBase* GraphicSource(int index) const;
    // What a control copies.
    virtual ElementValues CopiedValues() const { return values; }

    // The fields every element with a caption starts with.
    template <class Io, class Values> static void CaptionFields(Io& io, Values& v) {
        io.Id(v.fontGuid);
        io.Id(v.soundGuid);
        io.U32(v.textColour);
        io.I32(v.duration);
        io.I32(v.textAlignment);
    }

    ElementValues values;
    vxr::BitmapFontResource* font = nullptr;
    vxr::SoundResource* sound = nullptr;
};

} // namespace varnaxwidgets
