// Kind codes of the widget resources in the look file, and the one table that registers
// their loaders (after the engine's kinds) and their writers.
#pragma once

#include "ResourceKinds.h"

#include <cstdint>
#include <span>

namespace vxr {
class ResourceFile;
class ResourceWriter;
} // namespace vxr

namespace varnaxwidgets {

namespace WidgetKind {
inline constexpr std::uint32_t Line = 0x05110000;
inline constexpr std::uint32_t Rectangle = 0x05120000;
inline constexpr std::uint32_t ButtonBP = 0x05840000;
inline constexpr std::uint32_t ButtonStyleGroup = 0x05340000;
inline constexpr std::uint32_t ButtonElement = 0x05240000;
inline constexpr std::uint32_t TextboxBP = 0x05830000;
inline constexpr std::uint32_t TextboxStyleGroup = 0x05330000;
inline constexpr std::uint32_t TextboxElement = 0x05230000;
inline constexpr std::uint32_t CheckboxBP = 0x05850000;
inline constexpr std::uint32_t CheckboxStyleGroup = 0x05350000;
inline constexpr std::uint32_t CheckboxElement = 0x05250000;
inline constexpr std::uint32_t SliderBP = 0x05860000;
inline constexpr std::uint32_t SliderStyleGroup = 0x05360000;
inline constexpr std::uint32_t SliderElement = 0x05260000;
} // namespace WidgetKind

// Every widget kind keeps its own fields in the chunk of this code.
constexpr std::uint32_t PropertyChunk(std::uint32_t kind) {
    return kind + 0x0101;
}

// The fourteen kinds in registration order.
std::span<const vxr::KindEntry> WidgetKinds();

// The loader sets of the resource library (the basic set and sound end up in the table
// twice, which is harmless: lookup takes the first entry), then the fourteen widget kinds.
void RegisterWidgetLoaders(vxr::ResourceFile& file);
// The writers of the fourteen kinds, so that a look file can be written.
void RegisterWidgetWriters(vxr::ResourceWriter& writer);

} // namespace varnaxwidgets
