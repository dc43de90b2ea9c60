// The table of the fourteen widget kinds: loaders and writers from one list.
#include "WidgetKinds.h"

#include "ButtonBP.h"
#include "ButtonElement.h"
#include "CheckboxBP.h"
#include "CheckboxElement.h"
#include "LineResource.h"
#include "RectangleResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"
#include "SliderBP.h"
#include "SliderElement.h"
#include "TextboxBP.h"
#include "TextboxElement.h"

namespace varnaxwidgets {
namespace {

// Ties each widget kind code to the functions that load and write it, and enters the whole table
// with a resource file or a writer. Loading needs one function per type, since the object has yet
// to be made. Writing shares a single function, because the existing object supplies its own
// fields through virtual calls.
template <class T> constexpr vxr::KindEntry Entry(std::uint32_t code) {
    return {code, LoadWidgetResource<T>, WriteWidgetResource};
}

// A code here must equal the GetGID of its type: the loader is found by this code, but ReadBody
// derives the property chunk from GetGID, as in 0x05240000 + 0x0101 = 0x05240101.
constexpr vxr::KindEntry Kinds[] = {
    Entry<LineResource>(WidgetKind::Line),
    Entry<RectangleResource>(WidgetKind::Rectangle),
    Entry<ButtonBP>(WidgetKind::ButtonBP),
    Entry<ButtonStyleGroup>(WidgetKind::ButtonStyleGroup),
    Entry<ButtonElement>(WidgetKind::ButtonElement),
    Entry<TextboxBP>(WidgetKind::TextboxBP),
    Entry<TextboxStyleGroup>(WidgetKind::TextboxStyleGroup),
    Entry<TextboxElement>(WidgetKind::TextboxElement),
    Entry<CheckboxBP>(WidgetKind::CheckboxBP),
    Entry<CheckboxStyleGroup>(WidgetKind::CheckboxStyleGroup),
    Entry<CheckboxElement>(WidgetKind::CheckboxElement),
    Entry<SliderBP>(WidgetKind::SliderBP),
    Entry<SliderStyleGroup>(WidgetKind::SliderStyleGroup),
    Entry<SliderElement>(WidgetKind::SliderElement),
};

} // namespace

std::span<const vxr::KindEntry> WidgetKinds() {
    return Kinds;
}

void RegisterWidgetLoaders(vxr::ResourceFile& file) {
    file.RegisterMediaLoaders();
    file.RegisterAllLoaders();
    // These come after the library's sets, so an earlier entry with the same code would win the
    // lookup.
    for (const vxr::KindEntry& kind : Kinds)
        file.RegisterLoader(kind.code, kind.load);
}

void RegisterWidgetWriters(vxr::ResourceWriter& writer) {
    for (const vxr::KindEntry& kind : Kinds)
        writer.RegisterWriter(kind.code, kind.write);
}

} // namespace varnaxwidgets
