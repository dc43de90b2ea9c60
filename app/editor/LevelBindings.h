// Which level field each settings control edits and in which unit: the one table that a
// selected level loads the controls from, in its order, and that the field writers store
// through.
#pragma once

#include "BezierPath.h"
#include "StemLevel.h"

#include <memory>
#include <variant>
#include <vector>

namespace varnaxwidgets {
class Checkbox;
class IWidgetObject;
class RadioButtonGroup;
class Selectbar;
class SliderBase;
} // namespace varnaxwidgets

namespace graphics {
class BezierControl;
}

// The factor of the degrees controls: the editor's own, a little below 180 / pi.
inline constexpr double EditorDegreesPerRadian = 57.29564553093965;

enum class Unit {
    AsIs,
    Percent, // shown as the stored value times 100
    Degrees, // shown as the stored value times EditorDegreesPerRadian
};
// The value a control shows for a stored value, and the value stored for a shown one.
float ShownValue(float stored, Unit unit);
float StoredValue(float shown, Unit unit);

// A curve control edits the level's own curve in place, with the path and editor flags.
struct CurveBinding {
    graphics::BezierControl* control;
    std::unique_ptr<graphics::BezierPath> StemLevel::*field;
    bool keepXOrder;
    bool lockEndHeights;
    bool rangeKeys;
};
// Checked is 1.
struct FlagBinding {
    varnaxwidgets::Checkbox* control;
    bool StemLevel::*field;
};
// A spinner or slider: a value of the level itself, or a member of one of its variation
// groups.
struct ValueBinding {
    varnaxwidgets::SliderBase* control;
    Unit unit;
    float StemLevel::*field = nullptr;
    VariationGroup StemLevel::*group = nullptr;
    float VariationGroup::*member = nullptr;

    float& Of(StemLevel& level) const { return group ? level.*group.*member : level.*field; }
};
// `distribution`: the data of the selected item.
struct DistributionBinding {
    varnaxwidgets::Selectbar* control;
};
// `marginsizerelation`: the tag of the checked radio button.
struct RelationBinding {
    varnaxwidgets::RadioButtonGroup* control;
};

using Binding =
    std::variant<CurveBinding, FlagBinding, ValueBinding, DistributionBinding, RelationBinding>;

class LevelBindings {
public:
    void Add(const Binding& binding) { rows.push_back(binding); }

    // Loads every control from the level in table order, through the controls' own
    // setters: a control whose shown value changes fires its change chain.
    void Load(StemLevel& level) const;

    // The row of a control, or null.
    const FlagBinding* FlagOf(const varnaxwidgets::IWidgetObject* control) const;
    const ValueBinding* ValueOf(const varnaxwidgets::IWidgetObject* control) const;

private:
    template <class Row> const Row* Find(const varnaxwidgets::IWidgetObject* control) const;

    std::vector<Binding> rows;
};
