// Pointers from a folder of images and animations, typed and placed by its data resource.
#include "FetchPointers.h"

#include "AnimationResource.h"
#include "DataResource.h"
#include "ImageAnimation.h"
#include "ImageResource.h"
#include "Pointer.h"

namespace vxr {
namespace {

// The pointer's image: the image itself, or an animation of its own; false for children
// that are neither.
bool SetImage(vxn::Pointer& pointer, ResourceBase& child) {
    if (auto* animation = dynamic_cast<AnimationResource*>(&child)) {
        if (animation->ChildCount() > 0) {
            auto running = std::make_unique<ImageAnimation>(*animation);
            pointer.image = running.get();
            pointer.ownedImage = std::move(running);
        }
        return true;
    }
    if (auto* image = dynamic_cast<ImageResource*>(&child)) {
        pointer.image = image;
        return true;
    }
    return false;
}

} // namespace

int FetchPointers(ResourceBase& folder) {
    auto* data = dynamic_cast<DataResource*>(folder.Child(0));
    if (!data)
        return 0;
    int added = 0;
    int position = 0;
    for (auto* node = folder.children.FirstNode(); node; node = node->next, ++position) {
        auto pointer = std::make_unique<vxn::Pointer>();
        if (!node->item || !SetImage(*pointer, *node->item))
            continue;
        if (auto* type = data->ItemAs<IntegerData>(2 * position))
            pointer->type = type->value;
        if (auto* hotspot = data->ItemAs<PointData>(2 * position + 1)) {
            pointer->hotspotX = hotspot->x;
            pointer->hotspotY = hotspot->y;
        }
        vxn::RegisterPointer(std::move(pointer));
        ++added;
    }
    return added;
}

} // namespace vxr
