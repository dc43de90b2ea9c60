// Resolving an element's font and sound.
#include "ElementResource.h"

namespace varnaxwidgets {

void ElementResource::Prepare(vxn::VXNMain& main) {
    ResourceBase::Prepare(main);
    font = dynamic_cast<vxr::BitmapFontResource*>(Lookup(values.fontGuid));
    sound = dynamic_cast<vxr::SoundResource*>(Lookup(values.soundGuid));
}

// Graphics are the leading children, so the graphic index is also the child index. With the
// default count of 1, index 1 gives null even when a second child exists.
vxr::ResourceBase* ElementResource::GraphicSource(int index) const {
    return index >= 0 && index < GraphicCount() ? Child(index) : nullptr;
}

} // namespace varnaxwidgets
