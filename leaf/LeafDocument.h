// A leaf description: the stem levels it owns, their order and the root level.
#pragma once

#include "LinkedList.h"
#include "StemLevel.h"

#include <memory>
#include <vector>

class LeafDocument {
public:
    // Holds one level, the root "Stem" with id 0; the next level gets id 1.
    LeafDocument();
    LeafDocument(const LeafDocument&) = delete;
    LeafDocument& operator=(const LeafDocument&) = delete;

    // Constructs a level for this document (it takes the next id) and adds it.
    StemLevel* CreateLevel();
    // Takes ownership and appends the level to the level list with key 0.0.
    StemLevel* AddLevel(std::unique_ptr<StemLevel> level);
    // Drops the level from the level list. It stays alive until the document dies, because
    // other levels' sub-level references may still name it.
    void RemoveLevel(StemLevel* level);
    // Empties the level list and clears the root (file loading); the levels stay alive.
    void ClearLevels();
    // First level in insertion order with the id, or null.
    StemLevel* FindLevel(int id);
    int LevelCount() const { return levels.GetCount(); }

    StemLevel* root = nullptr;    // generation starts here; null for a file without stems
    LinkedList<StemLevel> levels; // insertion order is the document's level order; not owning
    int nextId = 0;

private:
    std::vector<std::unique_ptr<StemLevel>> owned; // every level ever created or added
};
