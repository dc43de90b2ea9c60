// Blueprint bodies: style group chunks join the list as well as the children.
#include "WidgetBluePrint.h"

namespace varnaxwidgets {

void WidgetBluePrint::AddStyleGroup(std::unique_ptr<StyleGroupBase> group) {
    if (!group)
        return;
    if (group->GetGID() == StyleGroupKind())
        styleGroups.push_back(group.get());
    AddChild(std::move(group));
}

void WidgetBluePrint::ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) {
    if (chunk.code != StyleGroupKind()) {
        WidgetResource::ReadChunk(body, chunk);
        return;
    }
    std::unique_ptr<vxr::ResourceBase> loaded = file->LoadNode(body, chunk);
    if (auto* group = dynamic_cast<StyleGroupBase*>(loaded.get())) {
        loaded.release();
        AddStyleGroup(std::unique_ptr<StyleGroupBase>(group));
    } else {
        AddChild(std::move(loaded));
    }
}

IWidgetObject* WidgetBluePrint::Make(ControlKind kind, IWidgetContainer& container, int x, int y,
                                     int width, int height) {
    return MakeControl(kind, *this, container, {x, y, width, height});
}

} // namespace varnaxwidgets
