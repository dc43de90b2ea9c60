// Level ownership and lookup of a leaf document.
#include "LeafDocument.h"

// Keeps levels in two places: owned holds them until the document dies, while levels lists the
// current ones. Removing or clearing only unlists a level, so its pointer stays valid.
LeafDocument::LeafDocument() {
    StemLevel* stem = CreateLevel();
    stem->name = "Stem";
    root = stem;
}

StemLevel* LeafDocument::CreateLevel() {
    return AddLevel(std::make_unique<StemLevel>(this));
}

StemLevel* LeafDocument::AddLevel(std::unique_ptr<StemLevel> level) {
    if (!level)
        return nullptr;
    // Taken before the move, which leaves level empty.
    StemLevel* added = level.get();
    owned.push_back(std::move(level));
    levels.Add(added, 0.0f);
    return added;
}

void LeafDocument::RemoveLevel(StemLevel* level) {
    levels.Remove(level);
}

void LeafDocument::ClearLevels() {
    levels.Clear();
    root = nullptr;
}

StemLevel* LeafDocument::FindLevel(int id) {
    for (auto* node = levels.FirstNode(); node; node = node->next)
        if (node->item->id == id)
            return node->item;
    return nullptr;
}
