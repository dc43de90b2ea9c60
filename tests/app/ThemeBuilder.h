// Small theme files for the theme tests: a root folder with a chosen number of children at
// each of the nine positions, every child with a GUID that tells its place.
#pragma once

#include "BitmapFontResource.h"
#include "ButtonBP.h"
#include "CheckboxBP.h"
#include "DataResource.h"
#include "LineResource.h"
#include "LookBuilder.h"
#include "RectangleResource.h"
#include "SliderBP.h"
#include "TextboxBP.h"
#include "ThemeRegistry.h"

#include <array>
#include <memory>

namespace themetest {

using looktest::Add;
using vxr::FolderResource;

// How many children each root position's folder gets (position 0 is the colour data).
using Counts = std::array<int, ThemeRegistry::PositionCount>;
constexpr Counts FullTheme = {3, 1, 7, 8, 2, 2, 2, 2, 2};

// Child k of position p carries the GUID of p * 16 + k (+1, so that none is all zero).
inline int IdOf(int position, int k) {
    return position * 16 + k + 1;
}

template <class T> void FillFolder(FolderResource& folder, int position, int count) {
    for (int k = 0; k < count; ++k)
        Add<T>(folder, IdOf(position, k));
}

inline std::unique_ptr<FolderResource> Pointers() {
    auto folder = std::make_unique<FolderResource>();
    auto* data = Add<vxr::DataResource>(*folder, 0);
    for (int value : {0, 0, 5, 0}) {
        auto item = std::make_unique<vxr::IntegerData>();
        item->value = value;
        data->AddItem(std::move(item));
    }
    Add(*folder, std::make_unique<vxr::ImageResource>(2, 2, vxn::BGRA));
    return folder;
}

// A root folder with the counts given; the colours are integers 0xFF102030 + item.
inline std::unique_ptr<FolderResource> ThemeTree(const Counts& counts) {
    auto root = std::make_unique<FolderResource>();
    if (counts[0] >= 0) {
        auto* colours = Add<vxr::DataResource>(*root, 0);
        for (int item = 0; item < counts[0]; ++item) {
            auto value = std::make_unique<vxr::IntegerData>();
            value->value = static_cast<std::int32_t>(0xFF102030u + item);
            colours->AddItem(std::move(value));
        }
    }
    using Filler = void (*)(FolderResource&, int, int);
    const Filler fillers[] = {nullptr,
                              nullptr,
                              FillFolder<vxr::BitmapFontResource>,
                              FillFolder<varnaxwidgets::RectangleResource>,
                              FillFolder<varnaxwidgets::LineResource>,
                              FillFolder<varnaxwidgets::ButtonBP>,
                              FillFolder<varnaxwidgets::TextboxBP>,
                              FillFolder<varnaxwidgets::CheckboxBP>,
                              FillFolder<varnaxwidgets::SliderBP>};
    for (int position = 1; position < ThemeRegistry::PositionCount; ++position) {
        if (counts[position] < 0)
            break; // this position and the later ones are left out
        if (position == ThemeRegistry::Pointers) {
            root->AddChild(Pointers());
            continue;
        }
        auto* folder = Add<FolderResource>(*root, 0);
        fillers[position](*folder, position, counts[position]);
    }
    return root;
}

} // namespace themetest
