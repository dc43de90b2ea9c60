// A stretchable line: a start cap, a middle and an end cap, each an animation, laid out
// horizontally or vertically.
#pragma once

#include "AnimationResource.h"
#include "PropertyIo.h"
#include "WidgetKinds.h"
#include "WidgetResource.h"

namespace varnaxwidgets {

class LineResource : public PropertyFields<LineResource, WidgetResource> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::Line; }

    // Appends the animation as a child; the first three become start, middle and end.
    void AddPart(std::unique_ptr<vxr::AnimationResource> part);

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        io.Flag32(self.tileMiddle);
        io.Flag32(self.vertical);
    }

    vxr::AnimationResource* start = nullptr;
    vxr::AnimationResource* middle = nullptr;
    vxr::AnimationResource* end = nullptr;
    bool tileMiddle = false;
    bool vertical = false;
    // The largest first-frame height of the parts: a horizontal line's height.
    int thickness = 0;
    // The largest first-frame width of the parts: a vertical line's width.
    int lengthUnit = 0;

protected:
    // Only animations are read; other chunks are skipped.
    void ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) override;

private:
    int partsAdded = 0;
};

} // namespace varnaxwidgets
