// The blueprint of the slider family: style groups by orientation and size. Sliders are
// constructed directly, so it makes no controls itself.
#pragma once

#include "IWidgetBluePrint.h"
#include "PropertyIo.h"
#include "SliderStyleGroup.h"
#include "WidgetBluePrint.h"
#include "WidgetKinds.h"

namespace varnaxwidgets {

// Slider orientation codes: on the horizontal ones the value grows to the right, on the
// vertical ones upwards.
namespace SliderOrientation {
inline constexpr std::int32_t BottomAligned = 0;
inline constexpr std::int32_t RightAligned = 1;
inline constexpr std::int32_t LeftAligned = 2;
inline constexpr std::int32_t TopAligned = 3;
inline constexpr std::int32_t HorizontalCentred = 4;
inline constexpr std::int32_t VerticalCentred = 5;
inline constexpr bool IsHorizontal(std::int32_t code) {
    return code == BottomAligned || code == TopAligned || code == HorizontalCentred;
}
inline constexpr bool IsVertical(std::int32_t code) {
    return code == RightAligned || code == LeftAligned || code == VerticalCentred;
}
} // namespace SliderOrientation

class SliderBP : public PropertyFields<SliderBP, WidgetBluePrint>, public IWidgetBluePrint {
public:
    std::uint32_t GetGID() const override { return WidgetKind::SliderBP; }
    std::uint32_t StyleGroupKind() const override { return WidgetKind::SliderStyleGroup; }
    void Prepare(vxn::VXNMain& main) override;

    IWidgetObject* CreateWidget(IWidgetContainer&, int, int, int, int) override { return nullptr; }

    // Among the groups made for the orientation; when there are none, among those of the
    // same axis.
    SliderStyleGroup* ChooseStyleGroup(std::int32_t orientation, int width, int height) const;

    template <class Io, class Self> static void Fields(Io& io, Self& self) {
        io.I32(self.pointerType);
        io.Id(self.furtherGuid);
    }

    // Resolved in Prepare and kept; no control reads it.
    vxr::Guid furtherGuid{};
    vxr::ResourceBase* further = nullptr;
};

} // namespace varnaxwidgets
