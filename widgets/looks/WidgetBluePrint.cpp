// Blueprint bodies: style group chunks join the list as well as the children.
#include "WidgetBluePrint.h"

namespace varnaxwidgets {

// Fills a blueprint's style group list while it is built in code or read from a file, then picks
// from that list by size. Both ways in end in AddStyleGroup, which gives ownership to the children
// and leaves a plain pointer in the list.
void WidgetBluePrint::AddStyleGroup(std::unique_ptr<StyleGroupBase> group) {
    if (!group)
        return;
    // The pointer is taken before the move below empties the unique_ptr.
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
        // Ownership passes from the base pointer to the typed one, so exactly one of them deletes
        // the group.
        loaded.release();
        AddStyleGroup(std::unique_ptr<StyleGroupBase>(group));
    } else {
        AddChild(std::move(loaded));
    }
}

std::vector<StyleGroupFit> Fits(std::span<StyleGroupBase* const> groups) {
    std::vector<StyleGroupFit> fits;
    for (const StyleGroupBase* group : groups)
        fits.push_back({group->preferredWidth, group->preferredHeight, group->firstInteger});
    return fits;
}

StyleGroupBase* WidgetBluePrint::ChooseBySize(std::span<StyleGroupBase* const> groups, int width,
                                              int height) {
    // The result indexes groups directly, which works because Fits makes one entry per group in
    // the same order.
    int chosen = ChooseStyleGroup(Fits(groups), width, height);
    return chosen < 0 ? nullptr : groups[chosen];
}

} // namespace varnaxwidgets
