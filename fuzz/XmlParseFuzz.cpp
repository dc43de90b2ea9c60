// libFuzzer target for the XML reader: any bytes must give a result or an error code. A first
// byte below 7 selects the encoding; the rest goes through both the text and the file-bytes entry.
#include "Encoding.h"
#include "Xml.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Touches every part of a tree without recursion (inputs may nest deeply).
void Walk(const xml::Element& top) {
    std::vector<xml::Element> stack{top};
    std::size_t bytes = 0;
    while (!stack.empty()) {
        xml::Element e = stack.back();
        stack.pop_back();
        bytes += e.GetName().size();
        for (int i = 0; i < e.AttributeCount(); ++i) {
            xml::Attribute a = e.GetAttributeAt(i);
            bytes += a.name.size() + (a.value ? a.value->size() : 0);
            if (e.GetAttribute(a.name).has_value() != a.value.has_value() && i == 0)
                std::abort();
        }
        for (int i = 0; i < e.TextCount(); ++i)
            bytes += e.GetText(i).size();
        for (int i = 0; i < e.ClearCount(); ++i)
            bytes += e.GetClear(i).content.size();
        for (int i = 0; i < e.ItemCount(); ++i)
            bytes += static_cast<std::size_t>(e.GetItemIndex(i));
        int cursor = 0;
        e.GetChild("stem", &cursor);
        e.GetChild("a", -1);
        for (int i = 0; i < e.ChildCount(); ++i)
            stack.push_back(e.GetChild(i));
    }
    if (bytes == static_cast<std::size_t>(-1))
        std::abort();
}

void Check(const xml::ParseResult& r) {
    if (r.error < 0 || r.error > xml::ErrorCharConversion)
        std::abort();
    if (r.element.IsEmpty() != (r.error > xml::ErrorMissingEndTag))
        std::abort();
    Walk(r.element);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    xml::Encoding encoding = xml::EncodingUtf8;
    if (!bytes.empty() && data[0] < 7) {
        encoding = data[0] == 0 ? xml::EncodingUtf8 : static_cast<xml::Encoding>(data[0]);
        bytes.remove_prefix(1);
    }
    xml::SetCurrentEncoding(encoding);
    Check(xml::ParseString(bytes));
    Check(xml::ParseData(bytes));
    xml::Encoding guess = xml::GuessEncoding(bytes);
    if (guess < 0 || guess > xml::EncodingGbk)
        std::abort();
    return 0;
}
