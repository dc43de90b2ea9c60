// Filling the theme registry: the nine root positions in order, each folder's children by
// position, and the fallback of every slot the theme leaves out.
#include "ThemeRegistry.h"

#include "BitmapFontResource.h"
#include "ButtonBP.h"
#include "CheckboxBP.h"
#include "DataResource.h"
#include "FetchPointers.h"
#include "RectangleResource.h"
#include "SliderBP.h"
#include "TextboxBP.h"

#include <string>

namespace {

using namespace varnaxwidgets;

// What each position holds, for the failure text.
constexpr const char* PositionNames[ThemeRegistry::PositionCount] = {
    "the colours",      "the pointer folder", "the fonts",          "the rectangles",   "the lines",
    "the button looks", "the textbox looks",  "the checkbox looks", "the slider looks",
};

// For each slot, the slot it takes when the folder has no child at its position; -1 leaves
// it null.
constexpr std::array<int, 7> FontFallbacks = {-1, 0, 0, 0, 0, 4, 5};
constexpr std::array<int, 8> RectangleFallbacks = {-1, -1, 1, 1, 1, 2, 4, 3};
constexpr std::array<int, 2> NoFallbacks = {-1, -1};
constexpr std::array<int, 2> FirstLookFallbacks = {-1, 0};

// Slot k is child k when the folder has more than k children, else its fallback. A child of
// another kind leaves its slot null.
template <class T, std::size_t N>
void FillSlots(const vxr::ResourceBase& folder, std::array<T*, N>& slots,
               const std::array<int, N>& fallbacks) {
    int count = folder.ChildCount();
    for (std::size_t k = 0; k < N; ++k) {
        if (static_cast<int>(k) < count)
            slots[k] = dynamic_cast<T*>(folder.Child(static_cast<int>(k)));
        else
            slots[k] = fallbacks[k] >= 0 ? slots[fallbacks[k]] : nullptr;
    }
}

const vxr::IntegerData* Colour(const vxr::DataResource& data, int item) {
    return data.ItemAs<vxr::IntegerData>(item);
}

} // namespace

ThemeResult ThemeRegistry::Fill(vxr::ResourceBase& root) {
    for (int position = 0; position < PositionCount; ++position)
        if (!root.Child(position))
            return ThemeFailure(ThemeStatus::MissingPosition, "",
                                "the root folder has no child at position " +
                                    std::to_string(position) + " (" + PositionNames[position] +
                                    ")");
    auto* data = dynamic_cast<vxr::DataResource*>(root.Child(Colours));
    if (!data || !Colour(*data, 0) || !Colour(*data, 1) || !Colour(*data, 2))
        return ThemeFailure(ThemeStatus::BadColours, "",
                            "position 0 is not a data resource of three integer colours");

    for (int item = 0; item < 3; ++item)
        colours[item] = static_cast<std::uint32_t>(Colour(*data, item)->value);
    vxr::FetchPointers(*root.Child(Pointers));
    FillSlots(*root.Child(Fonts), fonts, FontFallbacks);
    FillSlots(*root.Child(Rectangles), rectangles, RectangleFallbacks);
    FillSlots(*root.Child(Lines), lines, NoFallbacks);
    FillSlots(*root.Child(ButtonLooks), buttonLooks, FirstLookFallbacks);
    FillSlots(*root.Child(TextboxLooks), textboxLooks, FirstLookFallbacks);
    FillSlots(*root.Child(CheckboxLooks), checkboxLooks, FirstLookFallbacks);
    FillSlots(*root.Child(SliderLooks), sliderLooks, NoFallbacks);
    return {};
}

ThemeRegistry& Theme() {
    static ThemeRegistry registry;
    return registry;
}
