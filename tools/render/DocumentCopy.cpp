// Copying a document level by level through the field tables.
#include "DocumentCopy.h"

#include "StemFields.h"

#include <map>
#include <vector>

namespace {

std::unique_ptr<graphics::BezierPath> CopyCurve(const graphics::BezierPath& curve) {
    std::unique_ptr<graphics::BezierPath> copy = curve.Clone();
    copy->strokeColour = curve.strokeColour;
    copy->fillColour = curve.fillColour;
    copy->strokeWidth = curve.strokeWidth;
    copy->showHandles = curve.showHandles;
    copy->xScale = curve.xScale;
    copy->yScale = curve.yScale;
    copy->keepXOrder = curve.keepXOrder;
    copy->lockEndHeights = curve.lockEndHeights;
    return copy;
}

void CopyFields(const StemLevel& from, StemLevel& to) {
    to.id = from.id;
    to.name = from.name;
    for (const CurveField& field : CurveFields())
        to.*field.member = CopyCurve(*(from.*field.member));
    for (const GroupField& field : GroupFields())
        to.*field.member = from.*field.member;
    for (const ScalarField& field : ScalarFields())
        std::visit([&](auto member) { to.*member = from.*member; }, field.member);
    to.pendingSubLevelIds = from.pendingSubLevelIds;
    to.seed = from.seed;
}

// Levels reached only as sub levels (dropped from the list but still referenced) are
// copied too and kept by the copy outside its level list, as the original keeps them.
class Copier {
public:
    explicit Copier(LeafDocument& copy) : copy(copy) {}

    StemLevel* Map(StemLevel* level, bool listed) {
        if (!level)
            return nullptr;
        auto found = copies.find(level);
        if (found != copies.end())
            return found->second;
        auto made = std::make_unique<StemLevel>(nullptr);
        made->document = &copy;
        CopyFields(*level, *made);
        StemLevel* added = copy.AddLevel(std::move(made));
        if (!listed)
            copy.RemoveLevel(added);
        copies[level] = added;
        pending.push_back(level);
        return added;
    }

    // Sub-level references in slot order (empty slots left out: growth skips them).
    void LinkSubLevels() {
        while (!pending.empty()) {
            StemLevel* original = pending.back();
            pending.pop_back();
            StemLevel* level = copies[original];
            for (int i = 0; i < original->subLevels.End(); ++i)
                if (StemLevel* sub = original->subLevels.Slot(i))
                    level->subLevels.Add(Map(sub, false));
        }
    }

private:
    LeafDocument& copy;
    std::map<const StemLevel*, StemLevel*> copies;
    std::vector<StemLevel*> pending; // copied, sub levels not yet linked
};

} // namespace

std::unique_ptr<LeafDocument> CopyDocument(const LeafDocument& document) {
    auto copy = std::make_unique<LeafDocument>();
    copy->ClearLevels();
    Copier copier(*copy);
    for (auto* node = document.levels.FirstNode(); node; node = node->next)
        copier.Map(node->item, true);
    copy->root = copier.Map(document.root, false);
    copier.LinkSubLevels();
    copy->nextId = document.nextId;
    return copy;
}
