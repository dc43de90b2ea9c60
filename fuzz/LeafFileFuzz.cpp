// libFuzzer target for the leaf-file reader: any parsed bytes load into a document, and the text
// written for that document reads back into a document that writes the very same text.
#include "Encoding.h"
#include "LeafFile.h"
#include "Xml.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Stops with the text that broke the round trip, so the artifact explains itself.
[[noreturn]] void Fail(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "%s\n--- first text ---\n%s\n--- second text ---\n%s\n", what,
                 first.c_str(), second.c_str());
    std::abort();
}

std::string LoadedText(const xml::Element& leaf) {
    LeafDocument document;
    LoadDocument(document, leaf);
    return DocumentText(document);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A first byte below 7 picks the encoding the first parse uses, as in the XML target.
    xml::Encoding encoding = xml::EncodingUtf8;
    if (!bytes.empty() && data[0] > 0 && data[0] < 7) {
        encoding = static_cast<xml::Encoding>(data[0]);
        bytes.remove_prefix(1);
    }
    xml::SetCurrentEncoding(encoding);
    xml::ParseResult parsed = xml::ParseData(bytes);
    if (parsed.element.IsEmpty())
        return 0;
    std::string first = LoadedText(parsed.element);

    // Written files say utf-8 and are read as such.
    xml::SetCurrentEncoding(xml::EncodingUtf8);
    xml::ParseResult again = xml::ParseData(first);
    if (again.error != xml::ErrorNone)
        Fail(("written text does not parse, code " + std::to_string(again.error)).c_str(), first,
             "");
    std::string second = LoadedText(again.element);
    if (second != first)
        Fail("written text reads back differently", first, second);
    return 0;
}
