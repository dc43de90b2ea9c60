// The makers of the control kinds that blueprints create.
#include "ControlMakers.h"

namespace varnaxwidgets {
namespace {

constexpr int ControlKindCount = 3;

ControlMaker makers[ControlKindCount] = {};

} // namespace

void SetControlMaker(ControlKind kind, ControlMaker maker) {
    makers[static_cast<int>(kind)] = maker;
}

IWidgetObject* MakeControl(ControlKind kind, IWidgetBluePrint& blueprint,
                           IWidgetContainer& container, const WidgetPlacement& placement) {
    ControlMaker maker = makers[static_cast<int>(kind)];
    return maker ? maker(blueprint, container, placement) : nullptr;
}

} // namespace varnaxwidgets
