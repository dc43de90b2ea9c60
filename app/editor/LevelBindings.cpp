// Loading a level into the settings controls, and the unit conversions.
#include "LevelBindings.h"

#include "BezierControl.h"
#include "Checkbox.h"
#include "RadioButtonGroup.h"
#include "Selectbar.h"

namespace {

// Moves a level's values into the settings controls and converts between stored and shown units.
// LevelBindings::Load walks the table and lets the row's type pick one of the Load overloads,
// which go through the controls' own setters. Find runs the other way, from a control back to its
// row, so that a change can be stored in the right field.
double Factor(Unit unit) {
    switch (unit) {
    case Unit::Percent:
        return 100.0;
    case Unit::Degrees:
        return EditorDegreesPerRadian;
    case Unit::AsIs:
        break;
    }
    return 1.0;
}

void Load(const CurveBinding& row, StemLevel& level) {
    // The control gets the level's own path, not a copy, so the level has to outlive its display
    // there.
    graphics::BezierPath* path = (level.*row.field).get();
    row.control->Editor().SetPath(path);
    path->keepXOrder = row.keepXOrder;
    path->lockEndHeights = row.lockEndHeights;
    row.control->Editor().rangeKeys = row.rangeKeys;
    row.control->RedrawPreview();
}

void Load(const FlagBinding& row, StemLevel& level) {
    // Toggle flips the box, so it is called only when box and field disagree.
    if (level.*row.field != row.control->IsChecked())
        row.control->Toggle(true);
}

void Load(const ValueBinding& row, StemLevel& level) {
    row.control->SetValue(ShownValue(row.Of(level), row.unit));
}

// The first item carrying the value; one past the last when none does.
void Load(const DistributionBinding& row, StemLevel& level) {
    const std::vector<varnaxwidgets::SliderItem>& items = row.control->Items();
    std::size_t index = 0;
    while (index < items.size() && items[index].data.As<int>() != level.distribution)
        ++index;
    row.control->SetValue(static_cast<float>(index));
}

void Load(const RelationBinding& row, StemLevel& level) {
    row.control->CheckTag(level.marginsizerelation);
}

} // namespace

float ShownValue(float stored, Unit unit) {
    // The product is formed in double and then narrowed: 0.25 as Percent shows 25.
    return static_cast<float>(stored * Factor(unit));
}

float StoredValue(float shown, Unit unit) {
    return static_cast<float>(shown / Factor(unit));
}

void LevelBindings::Load(StemLevel& level) const {
    // The :: in the call is needed because the member Load hides the file-level overloads.
    for (const Binding& row : rows)
        std::visit([&level](const auto& binding) { ::Load(binding, level); }, row);
}

template <class Row>
const Row* LevelBindings::Find(const varnaxwidgets::IWidgetObject* control) const {
    // Controls are compared as base pointers, since the row types hold different classes. The
    // result points into the vector, so a later Add can invalidate it.
    for (const Binding& row : rows)
        if (const Row* found = std::get_if<Row>(&row);
            found && static_cast<const varnaxwidgets::IWidgetObject*>(found->control) == control)
            return found;
    return nullptr;
}

const FlagBinding* LevelBindings::FlagOf(const varnaxwidgets::IWidgetObject* control) const {
    return Find<FlagBinding>(control);
}

const ValueBinding* LevelBindings::ValueOf(const varnaxwidgets::IWidgetObject* control) const {
    return Find<ValueBinding>(control);
}
