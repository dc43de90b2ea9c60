// Ownership of a generated stem's sub stems.
#include "GeneratedStem.h"

GeneratedStem* GeneratedStem::AddChild(std::unique_ptr<GeneratedStem> child) {
    if (!child)
        return nullptr;
    GeneratedStem* added = child.get();
    owned.push_back(std::move(child));
    children.Add(added);
    return added;
}
