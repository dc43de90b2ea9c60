// A stretchable rectangle of nine animations: four corners, four edges and a centre, with
// the tiling switches of the edges and the centre.
#pragma once

#include "AnimationResource.h"
#include "PropertyIo.h"
#include "WidgetKinds.h"
#include "WidgetResource.h"

#include <array>

namespace varnaxwidgets {

// The nine parts in the order the rectangle keeps them.
enum class RectPart : int {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};
inline constexpr int RectPartCount = 9;

// The order in which the file lists the part animations.
inline constexpr RectPart RectPartFileOrder[RectPartCount] = {
    RectPart::Top,   RectPart::TopLeft, RectPart::TopRight,   RectPart::Centre,      RectPart::Left,
    RectPart::Right, RectPart::Bottom,  RectPart::BottomLeft, RectPart::BottomRight,
};

class RectangleResource : public PropertyFields<RectangleResource, WidgetResource> {
public:
    std::uint32_t GetGID() const override { return WidgetKind::Rectangle; }

    // Appends the animation as a child; the first nine fill the parts in file order.
    void AddPart(std::unique_ptr<vxr::AnimationResource> part);
    vxr::AnimationResource* Part(RectPart part) const { return parts[static_cast<int>(part)]; }

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        io.Flag32(self.tileCentreHorizontally);
        io.Flag32(self.tileCentreVertically);
        io.Flag32(self.tileTop);
        io.Flag32(self.tileBottom);
        io.Flag32(self.tileLeft);
        io.Flag32(self.tileRight);
    }

    std::array<vxr::AnimationResource*, RectPartCount> parts{};
    bool tileTop = false;
    bool tileBottom = false;
    bool tileLeft = false;
    bool tileRight = false;
    bool tileCentreHorizontally = false;
    bool tileCentreVertically = false;
    // Largest first-frame sizes of each row and column.
    int topRowHeight = 0;
    int bottomRowHeight = 0;
    int leftColumnWidth = 0;
    int rightColumnWidth = 0;
    // Smaller top corners sit against the inner edges.
    int topLeftOffsetX = 0;
    int topLeftOffsetY = 0;
    int topRightOffsetY = 0;
    // The eight border parts have no frames at all: only the centre is drawn.
    bool plain = true;

protected:
    // Only animations are read; other chunks are skipped.
    void ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) override;

private:
    void Measure();

    int partsAdded = 0;
};

} // namespace varnaxwidgets
