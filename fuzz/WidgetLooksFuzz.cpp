// libFuzzer target for the widget look kinds and bitmap fonts: any bytes load or fail
// cleanly, the looks answer the questions controls ask of them, and a tree that loads is
// written into a file that loads into a tree of the same kinds.
#include "BitmapFontResource.h"
#include "ButtonBP.h"
#include "CheckboxBP.h"
#include "ElementCopy.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"
#include "SliderBP.h"
#include "TextboxBP.h"
#include "WidgetKinds.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The kinds of the tree in depth-first order; what a controls asks of each look.
void Walk(vxr::ResourceBase& resource, std::string& kinds) {
    using namespace varnaxwidgets;
    kinds += std::to_string(resource.GetGID()) + "(";
    if (auto* font = dynamic_cast<vxr::BitmapFontResource*>(&resource)) {
        std::vector<vxr::TextMarker> markers(3);
        markers[1].kind = vxr::MarkerKind::HitQuery;
        markers[2].kind = vxr::MarkerKind::InlineObject;
        font->MeasureMarked(markers, 0, 0, 40, "Tab\tb, c) d\ne", vxr::TextAlign::Center);
    }
    if (auto* button = dynamic_cast<ButtonBP*>(&resource))
        button->CopyElements(80, 20);
    if (auto* checkbox = dynamic_cast<CheckboxBP*>(&resource))
        checkbox->CopyElements(20, 20, ICheckboxBluePrint::RadioButtonKind);
    if (auto* textbox = dynamic_cast<TextboxBP*>(&resource))
        textbox->CopyElements(100, 20);
    if (auto* slider = dynamic_cast<SliderBP*>(&resource))
        slider->ChooseStyleGroup(SliderOrientation::VerticalCentred, 16, 100);
    for (auto* node = resource.children.FirstNode(); node; node = node->next)
        if (node->item && !resource.IsBorrowed(node))
            Walk(*node->item, kinds);
    kinds += ")";
}

bool Load(vxr::ResourceFile& file, const std::vector<std::uint8_t>& bytes) {
    varnaxwidgets::RegisterWidgetLoaders(file);
    return file.LoadBytes(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto ignoreBox = [](const std::string&, const std::string&) {};
    vxr::ResourceFile file(ignoreBox);
    if (!Load(file, std::vector<std::uint8_t>(data, data + size)))
        return 0;
    std::string first;
    Walk(*file.root, first);

    vxr::ResourceWriter writer(file.version, file.fileType);
    varnaxwidgets::RegisterWidgetWriters(writer);
    writer.Write(*file.root);
    vxr::ResourceFile again(ignoreBox);
    if (!Load(again, writer.Buffer())) {
        std::fprintf(stderr, "a written file does not load: %s\n", again.errorMessage.c_str());
        std::abort();
    }
    std::string second;
    Walk(*again.root, second);
    if (first != second) {
        std::fprintf(stderr, "written tree reads back differently\n%s\n%s\n", first.c_str(),
                     second.c_str());
        std::abort();
    }
    return 0;
}
