// How blueprints make their controls. The control classes register their makers when the
// widget library starts; a blueprint whose kind has no maker yet makes nothing.
#pragma once

#include "IWidgetBluePrint.h"

namespace varnaxwidgets {

enum class ControlKind {
    Button,
    Textbox,
    Checkbox,
};

struct WidgetPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Makes the control in the container from the blueprint, gives it the blueprint's pointer
// type, resizes it to the placement's size, then moves it to its position; returns it.
using ControlMaker = IWidgetObject* (*)(IWidgetBluePrint& blueprint, IWidgetContainer& container,
                                        const WidgetPlacement& placement);

// Replaces the maker of the kind (null removes it).
void SetControlMaker(ControlKind kind, ControlMaker maker);
// Null when the kind has no maker.
IWidgetObject* MakeControl(ControlKind kind, IWidgetBluePrint& blueprint,
                           IWidgetContainer& container, const WidgetPlacement& placement);

} // namespace varnaxwidgets
